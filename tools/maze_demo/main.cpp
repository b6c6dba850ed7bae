/*
 * Runs the maze demo either in a window or as a single picture written to a file. Both ways build
 * the demo, play the presses from the command line and then show the result, so a picture matches
 * what the window would open with.
 */
#include <sstream>

#include "app/command_line.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/window.h"
#include "maze_demo.h"

namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};
constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Runs a frame before the first press and after each, so that every press sees what the one before it did.
void PressAll(Tools::MazeDemo& demo, const std::string& presses) {
    demo.Runtime().Frame(kFrameSeconds);
    std::istringstream names(presses);
    // "CreateMaze,ShowWay" gives two presses and three frames, and an empty list gives one frame.
    // An empty name between two commas is still pressed, and ends in the error for an unknown
    // button.
    for (std::string name; std::getline(names, name, ',');) {
        demo.Press(name);
        demo.Runtime().Frame(kFrameSeconds);
    }
}

void Show(Engine::Runtime::Setup setup, const std::string& presses) {
    Engine::Window window("Lapville mazes", setup.screenSize);
    // The window may not get the size it asked for, so the demo is laid out for the size it has.
    setup.screenSize = window.Size();
    Tools::MazeDemo demo(setup);
    PressAll(demo, presses);
    demo.Runtime().Time().SetTargetFrameRate(kFramesPerSecond);
    window.Run(demo.Runtime());
}

void Shoot(const Engine::Runtime::Setup& setup, const std::string& presses, const std::string& file) {
    // Declared before the demo, so it is destroyed after it.
    Engine::Offscreen offscreen(Engine::RenderQuality::Smooth);
    Tools::MazeDemo demo(setup);
    PressAll(demo, presses);
    offscreen.Draw(demo.Runtime());
    offscreen.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::string presses, shot;
    const auto run = [&](const App::CommandLine& commandLine) {
        Engine::Runtime::Setup setup = commandLine.ToOptions().runtime;
        setup.screenSize = commandLine.size.value_or(kDefaultSize);
        shot.empty() ? Show(setup, presses) : Shoot(setup, presses, shot);
    };
    return App::RunProgram(argc, argv, "lapville-maze-demo", "Shows what the maze generator can do.", run,
                           {{"--press", "A,B", "Tabs and buttons to press first, as in CreateMaze,ShowWay", presses},
                            {"--shot", "FILE", "Draws one PNG instead of opening a window", shot}});
}
