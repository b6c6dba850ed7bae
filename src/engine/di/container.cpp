/*
 * Runs provider functions to answer requests by type and id, and takes the services through
 * start-up and closing. A request with no provider here climbs to the parent, and ends in a
 * FatalError at the top. Initialize and Dispose share one flag, so a repeated call of either does
 * nothing.
 */
#include "engine/di/container.h"

#include <fmt/core.h>

#include <ranges>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

std::string Describe(std::type_index type, std::string_view id) {
    return id.empty() ? TypeName(type) : fmt::format("{} with the id \"{}\"", TypeName(type), id);
}

}  // namespace

Container::~Container() {
    // A later service may lean on an earlier one to the last.
    while (!_services.empty()) _services.pop_back();
}

void Container::Initialize() {
    if (std::exchange(_running, true)) return;
    // Every instance exists before the first Initialize runs, so start-up work may call on
    // services bound later.
    for (const auto& service : _services) service->Get();
    for (const auto& service : _services) {
        if (service->initializable) service->initializable->Initialize();
    }
}

void Container::Dispose() {
    if (!std::exchange(_running, false)) return;
    for (const auto& service : std::views::reverse(_services)) {
        if (service->disposable) service->disposable->Dispose();
    }
}

void* Container::Service::Get() {
    // The create of BindSingle stores the instance before it runs Inject, so two services that
    // need each other find it here.
    if (!instance) create();
    return instance.get();
}

void Container::Bind(std::type_index type, std::string_view id, std::function<void*()> provider) {
    if (!_providers.try_emplace({type, std::string(id)}, std::move(provider)).second) {
        throw FatalError(fmt::format("{} is bound twice", Describe(type, id)));
    }
}

void* Container::Find(std::type_index type, std::string_view id) {
    const auto found = _providers.find({type, std::string(id)});
    if (found != _providers.end()) return found->second();
    if (_parent) return _parent->Find(type, id);
    throw FatalError(fmt::format("nothing is bound for {}", Describe(type, id)));
}

}  // namespace Engine
