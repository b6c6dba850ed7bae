#pragma once

#include "foundation/services/repository_owner.h"

namespace Managers {

/// The base of a project-wide service with a stored record.
template <class T>
class ManagerWithRepository : public Services::RepositoryOwner<T> {};

}  // namespace Managers
