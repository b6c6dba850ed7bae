#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "foundation/namespaces.h"

namespace Common::Popups::Views {

/// The canvas that all popups share.
class PopupView final : public Component {
public:
    /// Its template's name among the resources.
    static constexpr const char* kResource = "PopupView";

    struct Setup {
        Engine::Camera& camera;
        /// The parent of every popup.
        RectTransform& container;
        /// Covers the screen behind them.
        Image& dimmer;
    };

    explicit PopupView(const Setup& setup) : _setup(setup) {}

    Engine::Camera& Camera() const { return _setup.camera; }
    RectTransform& Container() const { return _setup.container; }
    Image& Dimmer() const { return _setup.dimmer; }

private:
    Setup _setup;
};

}  // namespace Common::Popups::Views
