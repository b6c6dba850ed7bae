#pragma once

#include <any>
#include <string>
#include <utility>

#include "foundation/namespaces.h"

namespace Utils {

/// Tells a designer's tool to show a field only while another field of the same object has a certain value.
struct ConditionalHideAttribute {
    /// Without a value to compare with, the other field must be true.
    explicit ConditionalHideAttribute(std::string sourceField, std::any compareValue = {}, bool inverse = false,
                                      bool hideInEditor = true)
        : SourceField(std::move(sourceField)),
          HideInEditor(hideInEditor),
          Inverse(inverse),
          CompareValue(compareValue.has_value() ? std::move(compareValue) : std::any(true)) {}

    /// A template, so that a number or a text is not quietly taken for a bool.
    ConditionalHideAttribute(std::string sourceField, std::same_as<bool> auto compareValue, bool inverse = false,
                             bool hideInEditor = true)
        : ConditionalHideAttribute(std::move(sourceField), std::any(compareValue), inverse, hideInEditor) {}

    std::string SourceField;
    bool HideInEditor;
    bool Inverse;
    std::any CompareValue;
};

}  // namespace Utils
