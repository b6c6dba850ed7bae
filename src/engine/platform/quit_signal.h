#pragma once

/// Lets SIGTERM and SIGINT close a program in the ordinary way instead of killing it.
namespace Engine::QuitSignal {

/// From now on the two signals are only noted, and end the standard input.
void Watch();
bool WasReceived();

}  // namespace Engine::QuitSignal
