#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "foundation/namespaces.h"

namespace Town {

/// Keeps some canvases hidden for as long as its own object is active.
class Curtain final : public Component {
public:
    explicit Curtain(const std::vector<Canvas*>& canvases) : _canvases(canvases.begin(), canvases.end()) {}

private:
    void OnEnable() override { SetShown(false); }
    void OnDisable() override { SetShown(true); }
    void SetShown(bool shown) {
        for (Canvas* canvas : _canvases) {
            if (canvas) canvas->SetEnabled(shown);
        }
    }

    std::vector<Handle<Canvas>> _canvases;
};

}  // namespace Town
