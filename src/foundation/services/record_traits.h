#pragma once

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
namespace Services {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace Services
