#pragma once

#include "engine/scene/component.h"
#include "engine/scene/screen.h"
#include "foundation/namespaces.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Components {

/// Keeps a panel that covers its canvas clear of notches, rounded corners and system bars, by setting its anchors.
class SafeAreaAdjuster final : public Component {
public:
    struct Setup {
        /// Whether the upper-right and the lower-left anchor follow the safe area.
        bool top = true;
        bool bottom = true;
        /// When false, the panel spans the whole screen along that axis.
        bool conformX = true;
        bool conformY = true;
        bool logging = false;
    };

    SafeAreaAdjuster() : SafeAreaAdjuster(Setup{}) {}
    explicit SafeAreaAdjuster(const Setup& setup);

    void Inject(Container& container) override { container.Fill(_screen); }
    void Awake() override;
    void Update() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(Rect area);

    bool _top;
    bool _bottom;
    RectTransform* Panel = nullptr;
    Rect LastSafeArea;
    glm::ivec2 LastScreenSize{0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
    bool ConformX;
    bool ConformY;
    bool Logging;
    const Screen* _screen = nullptr;
};

}  // namespace Components
