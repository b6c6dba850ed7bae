#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "foundation/namespaces.h"

// A record is a default-constructible class that lists its stored members, once for writing and reading alike:
//
//     template <class Fields>
//     void Describe(Fields& field) {
//         field("Money", Money);
//         field("Cars", Cars);
//     }
//
// A member may be a bool, an int, a 64-bit integer, a float, a double, an enumeration, a string, another record, or a
// vector or an optional of any of these. An empty optional is stored as null.
//
// A stored member that can't be read costs only itself: it is logged and keeps its value, and a list item that can't
// be read is logged and left out. A member without which the rest of its record means nothing, or something else, is
// listed as essential, so that it costs the whole record instead:
//
//         field("Index", Index, Services::kEssential);
//
// A record whose loss must be told apart from its defaults, or that must keep its place in a list, says what it reads
// as when it can't be read:
//
//     static Parcel Unreadable();
namespace Services {

struct Essential {};
inline constexpr Essential kEssential;

template <class T>
concept MarksUnreadable = requires {
    { T::Unreadable() } -> std::same_as<T>;
};

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace Services
