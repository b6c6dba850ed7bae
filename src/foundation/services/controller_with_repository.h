#pragma once

#include "foundation/services/repository_owner.h"

namespace Common::Controllers {

/// The base of a scene controller with a stored record. A controller may put conditions on saving.
template <class T>
class ControllerWithRepository : public Services::RepositoryOwner<T> {
protected:
    virtual void Save() { Services::RepositoryOwner<T>::Save(); }
};

}  // namespace Common::Controllers
