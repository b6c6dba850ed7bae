#pragma once

#include "engine/ui/label.h"
#include "foundation/namespaces.h"

namespace Common::Components {

/// Writes the frame rate into the label on its object, twice a second.
class FPSTextDisplay final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Label* _fpsDisplay = nullptr;
    double _calcTime = 0;
};

}  // namespace Common::Components
