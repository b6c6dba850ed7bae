#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/reactive/subscription.h"

namespace Engine {

/// The value of a stream whose events carry nothing.
struct Unit {};

template <class T>
using Observer = std::function<void(const T&)>;

/// A stream of values, and the filters on it. Nothing happens until it is subscribed, and each subscription has
/// filters of its own. Subscribing, disposing, raising and destroying from inside a handler are all safe.
template <class T = Unit>
class Observable {
public:
    /// Connects an observer, which must only be called while the subscription is active.
    using Source = std::function<void(const Subscription&, Observer<T>)>;

    explicit Observable(Source source) : _source(std::move(source)) {}

    /// Calls `handler`, with the value or with nothing, until `owner` ends or the result is disposed.
    template <class Handler>
    Subscription Subscribe(const Lifetime& owner, Handler handler) const {
        Subscription subscription(owner);
        if constexpr (std::is_invocable_v<Handler&, const T&>) {
            _source(subscription, std::move(handler));
        } else {
            _source(subscription, [handler = std::move(handler)](const T&) mutable { handler(); });
        }
        return subscription;
    }

    Observable Where(std::function<bool(const T&)> test) const {
        return Filter([test = std::move(test)](const Subscription&, const T& value) { return test(value); });
    }

    Observable Skip(int count) const {
        return Filter([count](const Subscription&, const T&) mutable {
            if (count <= 0) return true;
            --count;
            return false;
        });
    }

    /// The subscription ends just before the last value is handed on, so the handler can't be re-entered.
    Observable Take(int count) const {
        return Filter([count](const Subscription& subscription, const T&) mutable {
            if (--count <= 0) subscription.Dispose();
            return count >= 0;
        });
    }

    Observable TakeWhile(std::function<bool(const T&)> test) const {
        return Filter([test = std::move(test)](const Subscription& subscription, const T& value) {
            if (test(value)) return true;
            subscription.Dispose();
            return false;
        });
    }

    Observable First() const { return Take(1); }

    /// The first value that equals `wanted`.
    Observable First(T wanted) const requires std::equality_comparable<T> {
        return FirstWhere([wanted = std::move(wanted)](const T& value) { return value == wanted; });
    }

    Observable FirstWhere(std::function<bool(const T&)> test) const { return Where(std::move(test)).Take(1); }

private:
    using Gate = std::function<bool(const Subscription&, const T&)>;

    Observable Filter(Gate passes) const {
        return Observable([source = _source, passes](const Subscription& subscription, Observer<T> observer) {
            source(subscription, [passes, subscription, observer = std::move(observer)](const T& value) {
                if (passes(subscription, value)) observer(value);
            });
        });
    }

    Source _source;
};

}  // namespace Engine
