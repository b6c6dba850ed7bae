#pragma once

#include <memory>

#include "engine/core/lifetime.h"

namespace Engine {

/// A listener's place on a stream. It lasts until it is disposed or its owner ends; dropping this value does not
/// end it. A default one is already over, so a member can be disposed without being tested first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const Lifetime& owner) : _state(std::make_shared<State>(State{owner.Watch()})) {}

    bool IsActive() const { return _state && !_state->disposed && *_state->owner; }
    void Dispose() const {
        if (_state) _state->disposed = true;
    }

private:
    struct State {
        Lifetime::Token owner;
        bool disposed = false;
    };

    std::shared_ptr<State> _state;
};

}  // namespace Engine
