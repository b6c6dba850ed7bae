#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "programs/process.h"
#include "support/temp_folder.h"

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// The real programs, with a save folder of their own and none of the desktop that the tests may be run on.
class Programs : public testing::Test {
protected:
    std::string Command(const std::string& program, const std::string& environment = {}) const {
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=none {1} "
            "'" LAPVILLE_PROGRAM_FOLDER "/{2}' --save-dir '{0}'",
            folder.Path(), environment, program);
    }

    static Json Ask(Process& probe, const std::string& line) {
        probe.WriteLine(line);
        return Json::parse(probe.ReadLine());
    }

    bool IsSaved() const { return std::filesystem::exists(folder.PathOf("prefs.json")); }

    TempFolder folder;
};

TEST_F(Programs, WhatStopsThemIsOnePlainLineAndAFailure) {
    const std::pair<std::string, const char*> cases[] = {
        {Command("lapville"), "no display"},
        {Command("lapville", "XDG_RUNTIME_DIR=" + folder.Path()), "no display"},
        {Command("lapville", "SDL_VIDEODRIVER=dummy"), "OpenGL ES 3.0"},
        {Command("lapville") + " --fly", "--fly"},
        {Command("lapville") + " --size 540", "--size"},
        {Command("lapville") + " --size 0x1080", "--size"},
        {Command("lapville") + " --seed -1", "--seed"},
        {Command("lapville-probe") + " --assets /nowhere", "/nowhere/"},
    };
    for (const auto& [command, cause] : cases) {
        SCOPED_TRACE(command);
        Process program(command + " 2>&1");
        EXPECT_THAT(program.ReadLine(), HasSubstr(cause));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.Finish(), EXIT_FAILURE);
    }
}

TEST_F(Programs, TheGameOpensAPhoneShapedWindowAndSavesWhenTerminated) {
    Process server("Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset");
    const std::string display = "DISPLAY=:" + server.ReadLine();
    Process game(Command("lapville", display));

    Process geometry("env " + display + " timeout 60 xdotool search --sync --name Lapville getwindowgeometry");
    geometry.ReadLine();
    geometry.ReadLine();
    EXPECT_THAT(geometry.ReadLine(), HasSubstr("360x720"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
    EXPECT_TRUE(IsSaved());
}

TEST_F(Programs, TheProbeAnswersEveryLineAndSavesWhenInterrupted) {
    Process probe(Command("lapville-probe") + " --size 360x640");
    for (const char* line :
         {"", "fly", "step", "step -1", "step 1 2", "down 0 5", "up", "shot /nowhere/a.png", "\xff"}) {
        EXPECT_TRUE(Ask(probe, line).contains("error")) << line;
    }
    for (const std::string& line :
         {std::string("step 3"), std::string("down 0 5 5"), "shot " + folder.PathOf("a shot.png")}) {
        EXPECT_EQ(Ask(probe, line), Json::object()) << line;
    }
    EXPECT_TRUE(folder.Read("a shot.png").starts_with("\x89PNG"));

    probe.Signal(SIGINT);
    EXPECT_EQ(probe.Wait(), EXIT_SUCCESS);
    EXPECT_TRUE(IsSaved());
}

}  // namespace
