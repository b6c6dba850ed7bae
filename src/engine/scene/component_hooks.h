#pragma once

#include <array>
#include <type_traits>

namespace Engine {

class Component;
enum class MovedBy;

/// The steps of a frame that a component can take part in, in the order they run.
enum class Step { Fixed, Update, Animate, Late };
inline constexpr int kStepCount = 4;

// A function that T inherits unchanged is still a member of Component. A private override can't be named here at all,
// which fails these tests just the same.
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsAnimate = std::is_same_v<decltype(&T::Animate), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsOnMoved = std::is_same_v<decltype(&T::OnMoved), void (Component::*)(MovedBy)>;

/// Which of the frequent calls a component's class overrides, so that it costs nothing in the others.
struct ComponentHooks {
    template <class T>
    static constexpr ComponentHooks Of() {
        return {.takesStep = {!InheritsFixedUpdate<T>, !InheritsUpdate<T>, !InheritsAnimate<T>, !InheritsLateUpdate<T>},
                .watchesMoves = !InheritsOnMoved<T>};
    }

    /// Indexed by Step.
    std::array<bool, kStepCount> takesStep{};
    bool watchesMoves = false;
};

}  // namespace Engine
