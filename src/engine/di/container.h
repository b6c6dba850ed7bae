#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// A service with start-up work, run once by Container::Initialize in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service with closing work, run once by Container::Dispose in reverse binding order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Creates services and hands out collaborators by type. A class asks for its own in a member
/// `void Inject(Container&)`, which runs before any other; two services may therefore need each other.
/// What a container can't answer, its parent is asked for.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds an object that somebody else owns and that outlives this container's users.
    template <class T>
    void BindInstance(T& instance, std::string_view id = {}) {
        Bind(typeid(T), id, [address = const_cast<std::remove_const_t<T>*>(&instance)] { return address; });
    }

    /// Binds a value, such as a list or a configuration, that the container keeps.
    template <class T>
    T& BindValue(T value) {
        const auto kept = std::make_shared<T>(std::move(value));
        _services.push_back(std::make_unique<Service>(Service{.instance = kept}));
        BindInstance(*kept);
        return *kept;
    }

    /// Binds one `Class`, made from `args` when it is first needed, under `Interfaces` only.
    template <class Class, class... Interfaces, class... Args>
    void BindSingle(Args... args) {
        Service& service = *_services.emplace_back(std::make_unique<Service>());
        service.create = [this, &service, args...] {
            const auto instance = std::make_shared<Class>(args...);
            service.instance = instance;
            if constexpr (std::is_base_of_v<IInitializable, Class>) service.initializable = instance.get();
            if constexpr (std::is_base_of_v<IDisposable, Class>) service.disposable = instance.get();
            if constexpr (requires { instance->Inject(*this); }) instance->Inject(*this);
        };
        (Bind(typeid(Interfaces), {},
              [&service] { return static_cast<Interfaces*>(static_cast<Class*>(service.Get())); }),
         ...);
    }

    /// A request that nothing answers is a FatalError that names the type.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Find(typeid(T), id));
    }

    /// Resolves each field by its own type: `container.Fill(_player, _balanceManager);`
    template <class... T>
    void Fill(T*&... fields) {
        ((fields = &Resolve<T>()), ...);
    }

    /// Creates every service bound here, then initialises those that ask for it.
    void Initialize();
    void Dispose();

private:
    struct Service {
        std::function<void()> create;
        std::shared_ptr<void> instance;
        IInitializable* initializable = nullptr;
        IDisposable* disposable = nullptr;

        void* Get();
    };

    void Bind(std::type_index type, std::string_view id, std::function<void*()> provider);
    void* Find(std::type_index type, std::string_view id);

    Container* _parent;
    std::map<std::pair<std::type_index, std::string>, std::function<void*()>> _providers;
    std::vector<std::unique_ptr<Service>> _services;
    bool _running = false;
};

}  // namespace Engine
