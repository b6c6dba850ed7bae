#pragma once

#include <cstdint>

#include "engine/reactive/listener_list.h"
#include "engine/reactive/observable.h"

namespace Engine {

/// A value that can be watched. A new subscriber receives the current value at once, then every change.
template <class T>
class Property : public Observable<T> {
public:
    explicit Property(T value = {}) : Property(std::make_shared<State>(State{std::move(value)})) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& Value() const { return _state->value; }

    /// Notifies only on a change. When a handler sets the value again, later subscribers hear just the newer
    /// value, so nobody is left holding a stale one.
    void Set(T value) {
        if (_state->value == value) return;
        const std::shared_ptr<State> state = _state;
        state->value = value;
        const std::uint32_t change = ++state->changes;
        state->listeners.ForEach([&](const Observer<T>& observer, const Subscription&) {
            if (state->changes == change) observer(value);
        });
    }

private:
    struct State {
        T value;
        std::uint32_t changes = 0;
        ListenerList<Observer<T>> listeners;
    };

    explicit Property(std::shared_ptr<State> state)
        : Observable<T>([state](const Subscription& subscription, Observer<T> observer) {
              // Listed before the first call, so that it also hears a change which that call makes.
              const auto shared = std::make_shared<Observer<T>>(std::move(observer));
              state->listeners.Add(subscription, [shared](const T& value) { (*shared)(value); });
              if (subscription.IsActive()) (*shared)(T(state->value));
          }),
          _state(state) {}

    std::shared_ptr<State> _state;
};

}  // namespace Engine
