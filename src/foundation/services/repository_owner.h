#pragma once

#include <string>

#include "engine/di/container.h"
#include "foundation/services/i_prefs_service.h"

namespace Services {

/// One stored record under one key: what the repository bases of managers, controllers and components share.
/// A subclass calls Load before it touches the record, and Save whenever it wants it written.
template <class T>
class RepositoryOwner {
public:
    virtual ~RepositoryOwner() = default;

    /// A subclass with an Inject of its own must call this one.
    void Inject(Container& container) { container.Fill(_prefsService); }

protected:
    virtual std::string RepoKey() const = 0;

    void Load() { _repository = _prefsService->Load<T>(RepoKey()); }
    void Save() { _prefsService->Save(RepoKey(), _repository); }

    Interfaces::IPrefsService* _prefsService = nullptr;
    T _repository{};
};

}  // namespace Services
