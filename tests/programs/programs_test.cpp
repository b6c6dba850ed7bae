/*
 * Runs the built programs as separate processes and judges them by what can be seen from outside:
 * their output, exit status, pictures and save file. The probe is led by lines of text and answers
 * in JSON, the game gets real mouse events on a virtual X display, and the maze demo is given its
 * button presses on the command line. The fixture's session owns the save folder that the commands
 * point to, so a test can prepare a save beforehand and look into it afterwards.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <set>

#include "support/game_session.h"
#include "support/process.h"
#include "support/wait_for.h"

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// The real programs, with a save folder of their own and none of the desktop that the tests may be run on.
class Programs : public testing::Test {
protected:
    // The display variables are removed first and the given environment follows, so a test can put
    // one back, as with "DISPLAY=:5". The result ends after the save folder, which lets callers
    // append further options to it.
    std::string Command(const std::string& program, const std::string& environment = {}) const {
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=none {1} "
            "'" LAPVILLE_PROGRAM_FOLDER "/{2}' --save-dir '{0}'",
            folder.Path(), environment, program);
    }

    // Reads the answer before anything else is written, which keeps questions and answers paired.
    // Callers that have no use for an answer must still go through here, or the next one would
    // read a stale line.
    static Json Ask(Process& probe, const std::string& line) {
        probe.WriteLine(line);
        return Json::parse(probe.ReadLine());
    }

    // The save file is JSON in which the game's own record is stored as a text, hence the two
    // rounds of parsing.
    Json StoredPlayer() const {
        return Json::parse(Json::parse(folder.Read(kSaveFile))[kGameKey].get<std::string>())["Player"];
    }

    GameSession session;
    // Refers into session, which therefore has to be declared first.
    const TempFolder& folder = session.saveFolder;
};

TEST_F(Programs, WhatStopsThemIsOnePlainLineAndAFailure) {
    // Beside each command stands the part of the message that names the cause. Of the two sizes,
    // 540 lacks a height, while 0x1080 has the right form but no width.
    const std::pair<std::string, const char*> cases[] = {
        {Command("lapville"), "no display"},
        {Command("lapville", "XDG_RUNTIME_DIR=" + folder.Path()), "no display"},
        {Command("lapville", "SDL_VIDEODRIVER=dummy"), "OpenGL ES 3.0"},
        {Command("lapville") + " --fly", "--fly"},
        {Command("lapville") + " --size 540", "--size"},
        {Command("lapville") + " --size 0x1080", "--size"},
        {Command("lapville") + " --seed -1", "--seed"},
        {Command("lapville-probe") + " --assets /nowhere", "/nowhere/"},
        {Command("lapville-maze-demo") + " --shot /nowhere/a.png --press Twin,ShowWay", "no button \"ShowWay\""},
    };
    for (const auto& [command, cause] : cases) {
        SCOPED_TRACE(command);
        // The message may go to the error output, so both streams are merged. The empty second
        // read shows that nothing follows the first line.
        Process program(command + " 2>&1");
        EXPECT_THAT(program.ReadLine(), HasSubstr(cause));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.Finish(), EXIT_FAILURE);
    }
}

TEST_F(Programs, TheGameIsWalkedWithTheMouseInAPhoneShapedWindowAndFoundSaved) {
    session.WriteSave(SavedGame::AfterIntro().StandingAt({0, 0, 10}));
    // With -displayfd the server picks a free display and writes its number once it is ready.
    // Reading that line therefore also waits until the game can connect.
    Process server("Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset");
    const std::string display = "DISPLAY=:" + server.ReadLine();
    Process game(Command("lapville", display));
    // The search waits for the window to appear, and the timeout ends a wait that would otherwise
    // last for ever. Whatever is appended acts on the window that was found.
    const std::string onWindow = "env " + display + " timeout 60 xdotool search --sync --name Lapville ";

    Process geometry(onWindow + "getwindowgeometry");
    geometry.ReadLine();
    geometry.ReadLine();
    ASSERT_THAT(geometry.ReadLine(), HasSubstr("360x720"));

    // Letting go of the stick stores the position, so the file tells when the walk is long enough.
    EXPECT_TRUE(WaitFor([&] {
        // Presses at the lower left, drags 80 pixels up, holds for 0.2 s and lets go. Up on the
        // screen is forward in the world, where Z grows from the 10 of the save.
        Process(onWindow + "mousemove --window %1 70 520 mousedown 1 mousemove --window %1 70 440 sleep 0.2 mouseup 1")
            .Finish();
        return StoredPlayer()["Position"]["Z"] > 12;
    }));
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), EXIT_SUCCESS);

    // Loads the same folder within the test, which shows that the game can read back what the
    // other process wrote.
    session.Start();
    EXPECT_NEAR(session.Position().x, 0, 0.1f);
    EXPECT_GT(session.Position().z, 12);
}

TEST_F(Programs, TheProbeTouchesWhereItsStateSaysAndSavesAtTheEndOfInput) {
    session.WriteSave(SavedGame::AfterIntro().StandingAt({0, 0, 10}));
    Process probe(Command("lapville-probe"));
    // The steps add up to the 60 frames expected below. Finger 0 is never lifted, so the stick is
    // still held while finger 1 presses the button.
    for (const char* line : {"step 10", "down 0 100 800", "move 0 100 600", "step 50"}) Ask(probe, line);
    const Json state = Ask(probe, "state");
    EXPECT_EQ(state["frame"], 60);
    EXPECT_EQ(state["introDone"], true);
    EXPECT_GT(state["position"][2], 12);

    for (const Json& button : state["buttons"]) {
        if (button["name"] != "SettingsButton") continue;
        // Takes the place from the probe's own answer, so the test does not depend on the layout
        // of the HUD.
        Ask(probe, fmt::format("down 1 {} {}", button["x"].get<int>(), button["y"].get<int>()));
    }
    for (const char* line : {"up 1", "step 60"}) Ask(probe, line);
    EXPECT_THAT(Ask(probe, "state")["labels"].dump(), HasSubstr("Shadows"));

    EXPECT_EQ(probe.Finish(), EXIT_SUCCESS);
    EXPECT_GT(StoredPlayer()["Position"]["Z"], 12);
}

TEST_F(Programs, TheMazeDemoDrawsEachOfItsPages) {
    std::set<std::string> pictures;
    for (const char* presses : {"CreateMaze", "CreateMaze,ShowWay", "Twin,Wider", "Hexagons,Larger"}) {
        Process demo(fmt::format("{} --size 480x270 --press {} --shot '{}'", Command("lapville-maze-demo"), presses,
                                 folder.PathOf("maze.png")));
        EXPECT_EQ(demo.Wait(), EXIT_SUCCESS) << presses;
        // The insertion fails if an earlier round produced the same bytes, so a page that looks
        // like another is caught. Each round overwrites the one file, which is why it is read at
        // once.
        EXPECT_TRUE(pictures.insert(folder.Read("maze.png")).second) << presses;
    }
}

TEST_F(Programs, TheProbeAnswersEveryLineAndSavesWhenInterrupted) {
    Process probe(Command("lapville-probe") + " --size 360x640");
    // Missing, negative and surplus numbers, a folder that does not exist, and a byte that is not
    // UTF-8. Ask parses the answer, so even the last of these must come back as valid JSON.
    for (const char* line :
         {"", "fly", "step", "step -1", "step 1 2", "down 0 5", "up", "shot /nowhere/a.png", "\xff"}) {
        EXPECT_TRUE(Ask(probe, line).contains("error")) << line;
    }
    // The space in the file name shows that the whole rest of the line is taken as the path.
    for (const std::string& line :
         {std::string("step 3"), std::string("down 0 5 5"), "shot " + folder.PathOf("a shot.png")}) {
        EXPECT_EQ(Ask(probe, line), Json::object()) << line;
    }
    EXPECT_TRUE(folder.Read("a shot.png").starts_with("\x89PNG"));

    // The input is still open here, so it is the signal and not the end of input that makes the
    // probe save and leave.
    probe.Signal(SIGINT);
    EXPECT_EQ(probe.Wait(), EXIT_SUCCESS);
    EXPECT_NE(folder.Read(kSaveFile), "");
}

TEST_F(Programs, AProbeWhoseLastSaveTheDiskRefusesSaysSoAndFails) {
    // No file may grow, as on a full disk; the output is a pipe, which may.
    Process probe("sh -c \"ulimit -f 0; exec " + Command("lapville-probe") + " 2>&1\"");
    probe.WriteLine("step 3");
    EXPECT_EQ(probe.Finish(), EXIT_FAILURE);
    std::string output;
    for (std::string line = probe.ReadLine(); !line.empty(); line = probe.ReadLine()) output += line + "\n";
    // By default a process that writes past this limit is killed by a signal. To report "File too
    // large" and leave with a failure, the probe has to survive it.
    EXPECT_THAT(output, testing::AllOf(HasSubstr("{}"), HasSubstr("could not be saved"), HasSubstr("File too large")));
}

}  // namespace
