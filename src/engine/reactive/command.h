#pragma once

#include "engine/reactive/listener_list.h"
#include "engine/reactive/observable.h"

namespace Engine {

/// An event. Subscribers hear only what is raised after they subscribed.
template <class T = Unit>
class Command : public Observable<T> {
public:
    Command() : Command(std::make_shared<Listeners>()) {}
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    void Execute(const T& value = {}) const {
        // A handler may destroy this command, so the walk holds on to the list itself.
        const std::shared_ptr<Listeners> listeners = _listeners;
        listeners->ForEach([&](const Observer<T>& observer, const Subscription&) { observer(value); });
    }

    void RemoveAllListeners() { _listeners->DisposeAll(); }

private:
    using Listeners = ListenerList<Observer<T>>;

    explicit Command(std::shared_ptr<Listeners> listeners)
        : Observable<T>([listeners](const Subscription& subscription, Observer<T> observer) {
              listeners->Add(subscription, std::move(observer));
          }),
          _listeners(listeners) {}

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Engine
