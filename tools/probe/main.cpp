/*
 * Plays the game without a window, answering each line of standard input with one line of output.
 * It stops at the end of the input or on a quit signal, and then closes the game, which saves it.
 */
#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/error.h"
#include "engine/platform/quit_signal.h"
#include "probe.h"

namespace {

void AnswerInput(const App::CommandLine& commandLine) {
    // A script that stops reading must not kill the game before it is saved.
    std::signal(SIGPIPE, SIG_IGN);
    App::Options options = commandLine.ToOptions();
    options.headless = true;

    App::Application game(options);
    Tools::Probe probe(game);
    for (std::string line; !Engine::QuitSignal::WasReceived() && std::getline(std::cin, line);) {
        // Flushes after each answer, so that a script waiting on a pipe gets it before it sends
        // the next command.
        std::cout << probe.Answer(line) << std::endl;
    }
    // A failed save becomes an error, so the caller does not take the run for a success.
    if (!game.Close()) throw Engine::FatalError("the last changes could not be saved");
}

}  // namespace

int main(int argc, char** argv) {
    return App::RunProgram(argc, argv, "lapville-probe",
                           "Runs Lapville with no window. Reads one command a line and answers each with a line of "
                           "JSON:\n  step N | down F X Y | move F X Y | up F | shot FILE | state\n"
                           "X and Y are pixels from the top left; F numbers a finger.",
                           AnswerInput);
}
