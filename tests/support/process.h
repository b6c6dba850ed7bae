#pragma once

#include <sys/types.h>

#include <cstdio>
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
