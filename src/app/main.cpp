/*
 * Opens a window, plays one game in it until the window's loop returns, then closes the game and
 * reports a failed save as an error.
 */
#include <chrono>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/core/error.h"
#include "engine/platform/window.h"

namespace {

void Play(const App::CommandLine& commandLine) {
    Engine::Window window("Lapville", commandLine.size);
    App::Options options = commandLine.ToOptions();
    // The window's actual size replaces the one from the command line.
    options.runtime.screenSize = window.Size();
    // The clock is read only without --seed, so a given seed is kept.
    if (!commandLine.seed) options.runtime.seed = std::chrono::system_clock::now().time_since_epoch().count();

    App::Application game(options);
    window.Run(game.Runtime(), [&] { game.Pause(); });
    if (!game.Close()) throw Engine::FatalError("the last changes could not be saved");
}

}  // namespace

int main(int argc, char** argv) {
    return App::RunProgram(argc, argv, "lapville", "Walk, drive, race and build in a small town.", Play);
}
