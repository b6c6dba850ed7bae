#pragma once

#include <utility>

#include "engine/core/log.h"
#include "foundation/extensions/array_extensions.h"
#include "game/forward.h"

namespace Game::Controllers {

/// The template that a request for a car or a driver asks for.
template <class T>
struct ChosenTemplate {
    /// Null when the request names no template at all.
    T* original;
    /// -1 for an object that is not in the list.
    int index;
};

/// `named` wins over `index` when it is set.
template <class T>
ChosenTemplate<T> ChooseTemplate(const SceneList<T>& templates, T* named, int index) {
    if (named)
        return {named, Extensions::ArrayExtensions::FindIndex(templates, [&](T* each) { return each == named; })};
    if (index >= 0 && std::cmp_less(index, templates.size())) return {templates[index], index};
    Log::Error("There is no template {}", index);
    return {nullptr, -1};
}

}  // namespace Game::Controllers
