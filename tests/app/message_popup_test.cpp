/*
 * Checks what a message popup shows and what its button does, then how the game tells the player
 * that saving fails and works again. Popups are judged from outside, by the labels and reachable
 * buttons of the canvases. The disk test plays in a child process that only collects the labels it
 * sees as text, and the checks on them run in the parent.
 */
#include "foundation/popups/message_popup.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/preference_store.h"
#include "engine/ui/canvas_system.h"
#include "foundation/popups/i_popup_manager.h"
#include "support/game_fixture.h"
#include "support/process.h"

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
    // Waits before the tap for the popup to settle and after it for the popup to go, so callers
    // can ask at once whether one is still waiting.
    const auto showAndTap = [&](const auto& settings, const std::vector<std::string>& texts) {
        popups.ShowPopup<MessagePopup>(settings);
        StepSeconds(kSettleSeconds);
        EXPECT_THAT(canvases.VisibleLabels(), testing::IsSupersetOf(texts));
        const std::vector<ReachableButton> buttons = canvases.ReachableButtons();
        ASSERT_EQ(buttons.size(), 1u);
        TapAt(buttons[0].position);
        StepSeconds(kSettleSeconds);
    };

    // The base settings carry no title, message or action, yet the popup must still offer a button
    // that closes it.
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
    // Once an action is set, closing is left to it, and this one only counts the click.
    EXPECT_TRUE(popups.IsWaitingPopup());
}

TEST_F(MessagePopupTest, ASaveThatTheDiskRefusesIsToldOnceAndSoIsTheSaveThatFollows) {
    const struct {
        const char* disk;
        std::function<void(const std::string&folder)> refuse, allow;
    } kDisks[]{
        {"a file-size limit",
         [](const std::string&) {
             // A write beyond the limit raises SIGXFSZ, which ends the process by default. With
             // the signal ignored, the write fails with an error that the game can report.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops, to 4 bytes. The hard one stays unlimited, so `allow` can
             // raise the soft one again without special rights.
             const rlimit limit{4, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [](const std::string&) {
             const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"a read-only folder",
         [](const std::string& folder) {
             chmod(folder.c_str(), 0555);
             // Permissions don't bind the superuser.
             if (geteuid() == 0) std::ignore = seteuid(65534);
         },
         [](const std::string& folder) {
             // The real user id was never changed, so the effective one can go back to it. This
             // comes before chmod, which only the owner or the superuser may do.
             std::ignore = seteuid(getuid());
             chmod(folder.c_str(), 0700);
         }},
    };
    for (const auto& [disk, refuse, allow] : kDisks) {
        SCOPED_TRACE(disk);
        // In a copy of this process, whose limits and rights die with it.
        const std::optional<std::string> seen = RunAndKill([&] {
            // The game loads while the disk still works, so the refusals hit a running game.
            Load();
            StepSeconds(0.5f);
            std::string seen;
            // Writes one line per look, with "|" after each label, which is what the parent splits
            // the text by.
            const auto look = [&] {
                StepSeconds(1);
                for (const std::string& label : Get<CanvasSystem>().VisibleLabels()) seen += label + "|";
                seen += "\n";
            };
            refuse(saveFolder.Path());
            // Two refused saves with different values, 0 and 1. HideAll clears the popup in
            // between, so the second look can only find one that was shown again.
            for (int change = 0; change < 2; ++change) {
                Get<PreferenceStore>().Set("change", change);
                Get<PreferenceStore>().Flush();
                look();
                Get<IPopupManager>().HideAll();
            }
            allow(saveFolder.Path());
            // Nothing is set anew before this flush, the first one that the disk accepts.
            Get<PreferenceStore>().Flush();
            look();
            return seen;
        });
        ASSERT_TRUE(seen);
        const std::vector<std::string> looks = [&] {
            std::vector<std::string> lines;
            std::istringstream text(*seen);
            for (std::string line; std::getline(text, line);) lines.push_back(line);
            return lines;
        }();
        ASSERT_EQ(looks.size(), 3u);
        EXPECT_THAT(looks[0], testing::HasSubstr("progress can't be kept"));
        EXPECT_THAT(looks[1], testing::Not(testing::HasSubstr("progress can't be kept"))) << "told twice";
        EXPECT_THAT(looks[2], testing::HasSubstr("your progress is kept"));
    }
}

}  // namespace
}  // namespace App
