#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace {

void Check(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Process::Process(const std::string& command) {
    const std::string script = "exec " + command;
    int toChild[2], fromChild[2];
    Check(pipe2(toChild, O_CLOEXEC) == 0 && pipe2(fromChild, O_CLOEXEC) == 0, "pipe");
    _id = fork();
    Check(_id >= 0, "fork");
    if (_id == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        _exit(execl("/bin/sh", "sh", "-c", script.c_str(), nullptr));
    }
    close(toChild[0]);
    close(fromChild[1]);
    _input = toChild[1];
    _output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGTERM);
        Finish();
    }
    if (_input >= 0) close(_input);
    std::fclose(_output);
}

void Process::WriteLine(const std::string& line) {
    Check(dprintf(_input, "%s\n", line.c_str()) >= 0, "write");
}

std::string Process::ReadLine() {
    std::string line;
    for (int next = 0; (next = std::fgetc(_output)) != EOF && next != '\n';) line += static_cast<char>(next);
    return line;
}

void Process::Signal(int signal) const {
    if (_id != 0) kill(_id, signal);
}

int Process::Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Finish() {
    close(std::exchange(_input, -1));
    return Wait();
}
