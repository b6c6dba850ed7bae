#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Something that handles can watch and that subscriptions, timers and tweens can belong to. Scene objects,
/// transforms and components are lifetimes; a plain class holds one as a member.
class Lifetime {
public:
    /// Reads true until the lifetime ends.
    using Token = std::shared_ptr<const bool>;

    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token Watch() const { return _alive; }

protected:
    void End() { *_alive = false; }
    void Begin() { _alive = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A lifetime that starts over: it owns the waits of one run of something, so that one call ends them all.
class Scope final : public Lifetime {
public:
    void Reset() {
        End();
        Begin();
    }
};

/// A pointer to a lifetime that reads as null once its target is destroyed. It converts to and from a plain pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _token(target ? target->Watch() : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _token && *_token ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* _target = nullptr;
    Lifetime::Token _token;
};

}  // namespace Engine
