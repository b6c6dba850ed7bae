#pragma once

namespace Game::Controllers {

/// Clears the side panels away for a showroom and brings them back, still open.
class IViewsController {
public:
    virtual ~IViewsController() = default;

    virtual void SetViewsVisible(bool visible) = 0;
};

}  // namespace Game::Controllers
