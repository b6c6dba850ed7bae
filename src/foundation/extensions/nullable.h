#pragma once

#include <concepts>

#include "foundation/namespaces.h"

namespace Extensions {

/// A pointer of any kind, a handle or an optional.
template <class T>
concept Nullable = requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

/// Never true of a plain value.
template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>) return !value;
    return false;
}

}  // namespace Extensions
