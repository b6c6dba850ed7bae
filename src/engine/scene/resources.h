#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/reactive/scheduler.h"

namespace Engine {

/// Templates and assets by name. Whoever builds the game adds them before the services start.
class Resources {
public:
    explicit Resources(Scheduler& timers) : _timers(timers) {}

    template <class T>
    void Add(std::string name, T resource) {
        _resources.insert_or_assign(std::move(name), std::move(resource));
    }

    /// Null when there is no T of that name.
    template <class T>
    const T* Load(std::string_view name) const {
        const auto found = _resources.find(name);
        return found == _resources.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    /// Like Load, for what the game can't do without: a missing one is a FatalError.
    template <class T>
    const T& Require(std::string_view name) const {
        if (const T* resource = Load<T>(name)) return *resource;
        throw FatalError(std::string("nothing was added to the resources as ").append(name));
    }

    /// Like Load, but answers in a later frame, and not at all if `owner` has ended by then.
    template <class T>
    void LoadAsync(const Lifetime& owner, std::string name, std::function<void(const T*)> onLoaded) const {
        _timers.NextFrame().Subscribe(owner, [this, name, onLoaded] { onLoaded(Load<T>(name)); });
    }

private:
    Scheduler& _timers;
    std::map<std::string, std::any, std::less<>> _resources;
};

}  // namespace Engine
