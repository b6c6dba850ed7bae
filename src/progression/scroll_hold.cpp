/*
 * Enables a list one frame after the call, then repeats a scroll callback for a set time.
 */
#include "progression/scroll_hold.h"

#include "engine/core/frame_time.h"
#include "engine/reactive/scheduler.h"
#include "engine/ui/scroll_view.h"

namespace Game {
namespace {

constexpr double kHoldSeconds = 1;

}  // namespace

void HoldScroll(Component& panel, ScrollView& list, std::function<void()> scroll) {
    panel.Timers().NextFrame().Subscribe(panel, [&panel, &list, scroll = std::move(scroll)] {
        list.SetEnabled(true);
        panel.Timers().Run(panel, [&panel, scroll, until = panel.Time().Now() + kHoldSeconds] {
            // Scrolls before looking at the clock, so even a very long frame gets the list placed
            // once.
            scroll();
            return panel.Time().Now() < until;
        });
    });
}

}  // namespace Game
