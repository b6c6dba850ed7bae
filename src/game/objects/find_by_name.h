#pragma once

#include <string>
#include <string_view>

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

/// `name` itself when it is free among `components`, otherwise the first free of "name 1", "name 2" and so on.
template <class List>
std::string FirstFreeName(const List& components, const std::string& name) {
    std::string candidate = name;
    for (int number = 1; FindByName(components, candidate); ++number) candidate = name + " " + std::to_string(number);
    return candidate;
}

}  // namespace Game::Objects
