#pragma once

#include <string>

// Each benchmark prints its own figures.
namespace Bench {

/// From launching a process to its first finished frame, on the owned town, on the owned town with long lists of
/// rewards and orders waiting, and on thousands of cars saved on one spot or off the ground. Then a close with a
/// thousand showroom cars, and then drivers, waiting, and the launch on what it wrote. The process is this program,
/// told to ShowFirstFrame.
void MeasureStartup();
void ShowFirstFrame(const std::string& saveFolder);
inline constexpr const char* kFirstFrameOption = "--first-frame";

/// Drawn frames: their time, their draw calls and the memory that they take.
void MeasureFrames();
/// An hour of the game's time: how fast it passes, and what it leaves in memory.
void MeasureSimulation();
/// Generating a maze, classifying its walls and searching it.
void MeasureMazes();

}  // namespace Bench
