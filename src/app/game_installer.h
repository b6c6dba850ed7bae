#pragma once

#include "engine/di/container.h"
#include "town/town_scene.h"

namespace App {

/// The composition root of the town: binds what was built, then the controllers in the order in which they start.
class GameInstaller {
public:
    explicit GameInstaller(Town::TownScene town) : _town(std::move(town)) {}

    void InstallBindings(Container& container) const;

private:
    void BindObjects(Container& container) const;
    void BindViews(Container& container) const;
    void BindLists(Container& container) const;
    static void BindControllers(Container& container);

    Town::TownScene _town;
};

}  // namespace App
