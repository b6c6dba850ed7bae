#pragma once

#include <optional>
#include <string>

#include "engine/tween/animator.h"
#include "town/ui/screen.h"

namespace Town {

/// The width of a panel's content, on every screen. Only its height varies.
inline constexpr float kPanelContentWidth = 940;
/// The most content that a panel of fixed height can show on a phone held sideways.
inline constexpr float kTallestPanelContent = 720;

/// A sheet that slides up over the dimmed town, under the balances. While it is open nothing behind it can be
/// touched. While it is closed its objects stay active, but nothing of it is drawn or touched.
struct Sheet {
    /// Carries the canvas and the animator. The view goes here too.
    GameObject& object;
    /// Rests in "hide" and opens with "intro".
    Animator& animator;
    /// What slides. It has no look yet.
    Pane pane;
};

/// Without a height, the sheet takes all there is.
Sheet BuildSheet(Scene& scene, const Theme& theme, std::string name, ScreenOrder order, float width,
                 std::optional<float> height);

/// What a panel shows in its title bar, how tall it is, and where it stands among the screens.
struct PanelLook {
    /// From the "title", "icon" and "color" of designer data.
    static PanelLook Read(const DataNode& panel, const Theme& theme);

    std::string title;
    std::string icon;
    /// Of the title bar.
    Color color;
    /// Without it, the panel is as tall as the screen allows, which suits a scrolling list.
    std::optional<float> contentHeight = {};
    ScreenOrder order = ScreenOrder::Panel;
};

/// A sheet with a title bar and a close button.
struct Panel {
    GameObject& object;
    Animator& animator;
    Pane content;
    /// Named "Close".
    Button& closeButton;

    /// Adds the panel's view, and has the close button hide it.
    template <class View, class... Args>
    View& AddView(Args&&... args) const {
        View& view = object.Add<View>(std::forward<Args>(args)...);
        closeButton.OnClick().Subscribe(view, [&view] { view.Hide(); });
        return view;
    }
};

Panel BuildPanel(Scene& scene, const Theme& theme, std::string name, const PanelLook& look);

}  // namespace Town
