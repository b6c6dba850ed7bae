#pragma once

#include "engine/scene/component.h"
#include "foundation/services/repository_owner.h"

namespace Game::Components {

/// The base of a scene component with a stored record.
template <class T>
class ObjectRepository : public Component, public Services::RepositoryOwner<T> {
public:
    void Inject(Container& container) override { Services::RepositoryOwner<T>::Inject(container); }
};

}  // namespace Game::Components
