#pragma once

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Scene object names are identities: templates, owned cars, drivers and garages are all matched by them.

namespace Game::Objects {

/// The first of `components`, a list of pointers or handles, whose object has that name; null when none has.
template <class List>
auto* FindByName(const List& components, std::string_view name) {
    for (const auto& component : components) {
        if (component && component->Name() == name) return &*component;
    }
    return static_cast<decltype(&*components.front())>(nullptr);
}

/// `name` itself when it is free among `components`, otherwise the first free of "name 1", "name 2" and so on. One
/// look at each component, however many numbers are taken.
template <class List>
std::string FirstFreeName(const List& components, const std::string& name) {
    // Taken[n] for "name n", and taken[0] for the name itself. Only the first size() + 1 can all be taken.
    std::vector<bool> taken(std::size(components) + 1);
    for (const auto& component : components) {
        if (!component) continue;
        const std::string_view other = component->Name();
        if (other == name) taken[0] = true;
        if (!other.starts_with(name) || other.size() < name.size() + 2 || other[name.size()] != ' ') continue;
        // As std::to_string writes it: digits, with no leading zero.
        const std::string_view digits = other.substr(name.size() + 1);
        std::size_t number = 0;
        const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (problem == std::errc() && end == digits.data() + digits.size() && digits[0] != '0' &&
            number < taken.size()) {
            taken[number] = true;
        }
    }
    const auto number = static_cast<std::size_t>(std::ranges::find(taken, false) - taken.begin());
    return number == 0 ? name : name + " " + std::to_string(number);
}

}  // namespace Game::Objects
