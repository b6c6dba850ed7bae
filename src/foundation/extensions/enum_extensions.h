#pragma once

#include <string_view>

#include "foundation/namespaces.h"

namespace Extensions::EnumExtensions {

/// What an enumeration says about one of its members. It lists them all through a function `MembersOf(Enum)` in its
/// own namespace.
template <class Enum>
struct Member {
    Enum value;
    std::string_view name;
    std::string_view description;
};

/// The member's description, or its name when it has none. Empty for a value that no member has.
template <class Enum>
std::string_view GetDescription(Enum enumValue) {
    for (const Member<Enum>& member : MembersOf(enumValue)) {
        if (member.value == enumValue) return member.description.empty() ? member.name : member.description;
    }
    return {};
}

}  // namespace Extensions::EnumExtensions
