#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

/// A shell command running beside the test, with pipes to its input and from its output. It is killed if it
/// outlives this object.
class Process {
public:
    /// The command takes the shell's place, so signals reach it.
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// Waits for it; empty at the end of the output.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Waits for the process to end, and gives its exit code, or -1 if a signal killed it.
    int Wait();
    /// Like Wait, after closing its input.
    int Finish();

private:
    pid_t _id = 0;
    int _input = -1;
    std::FILE* _output = nullptr;
};

/// Runs `play` in a copy of this process, which kills itself with SIGKILL the moment `play` returns, with no flush and
/// no closing, as a phone kills a game. Gives the text that `play` returned, which the copy sends just before; nothing
/// when `play` failed a test or threw, as the copy prints. The copy must be made while no game runs here, since the
/// store's writer thread would not be copied.
std::optional<std::string> RunAndKill(const std::function<std::string()>& play);
