#include "foundation/popups/message_popup.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas_system.h"
#include "foundation/popups/i_popup_manager.h"
#include "support/game_fixture.h"

namespace App {
namespace {

using Common::Popups::Managers::Interfaces::IPopupManager;
using Common::Popups::Popups::MessagePopup;

using MessagePopupTest = GameFixture;

TEST_F(MessagePopupTest, ItsButtonIsTheOnlyOneAndDismissesItUnlessItHasAnAction) {
    constexpr float kSettleSeconds = 0.5f;
    Load();
    auto& popups = Get<IPopupManager>();
    auto& canvases = Get<CanvasSystem>();
    const auto showAndTap = [&](const auto& settings, const std::vector<std::string>& texts) {
        popups.ShowPopup<MessagePopup>(settings);
        StepSeconds(kSettleSeconds);
        EXPECT_THAT(canvases.VisibleLabels(), testing::IsSupersetOf(texts));
        const std::vector<ReachableButton> buttons = canvases.ReachableButtons();
        ASSERT_EQ(buttons.size(), 1u);
        TapAt(buttons[0].position);
        StepSeconds(kSettleSeconds);
    };

    showAndTap(MessagePopup::PopupSettings(), {"Ok"});
    EXPECT_FALSE(popups.IsWaitingPopup()) << "with settings of the wrong kind";

    MessagePopup::Settings settings;
    settings.Title = "Hello";
    settings.Message = "Welcome to town";
    showAndTap(settings, {"Hello", "Welcome to town", "Ok"});
    EXPECT_FALSE(popups.IsWaitingPopup());

    int clicks = 0;
    settings.OnButtonClick = [&] { ++clicks; };
    showAndTap(settings, {"Hello", "Welcome to town", "Ok"});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(popups.IsWaitingPopup());
}

}  // namespace
}  // namespace App
