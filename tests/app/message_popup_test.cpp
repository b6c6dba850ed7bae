#include "foundation/popups/message_popup.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/ui/canvas_system.h"
#include "foundation/popups/i_popup_manager.h"
#include "support/temp_folder.h"

namespace App {
namespace {

using Common::Popups::Managers::Interfaces::IPopupManager;
using Common::Popups::Popups::MessagePopup;

TEST(MessagePopup, ItsButtonIsTheOnlyOneAndDismissesItUnlessItHasAnAction) {
    const TempFolder saveFolder;
    Application game({.saveFolder = saveFolder.Path(), .headless = true});
    auto& popups = game.Services().Resolve<IPopupManager>();
    auto& canvases = game.Services().Resolve<CanvasSystem>();
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame) game.Runtime().Frame(1.0f / 60);
    };
    const auto showAndTap = [&](const auto& settings, const std::vector<std::string>& texts) {
        popups.ShowPopup<MessagePopup>(settings);
        settle();
        EXPECT_THAT(canvases.VisibleLabels(), testing::IsSupersetOf(texts));
        const std::vector<ReachableButton> buttons = canvases.ReachableButtons();
        ASSERT_EQ(buttons.size(), 1u);
        game.Runtime().Input().Push({PointerEvent::Kind::Down, 0, buttons[0].position});
        game.Runtime().Input().Push({PointerEvent::Kind::Up, 0, buttons[0].position});
        settle();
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
