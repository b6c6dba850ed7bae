/*
 * Runs a shell command over two pipes, or a function in a forked copy of the test process. The
 * constructor forks and keeps one end of each pipe, WriteLine and ReadLine use those ends, and
 * Wait or Finish collects the exit status and sets `_id` to 0, by which the other methods know
 * there is nothing left to signal. RunAndKill reads the copy's text to its end, then trusts it
 * only if SIGKILL ended the copy.
 */
#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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

/// Of the test under way, if any.
int FailuresSoFar() {
    // Null outside a test, and then the count stays 0.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    int failures = 0;
    for (int i = 0; test && i < test->result()->total_part_count(); ++i) {
        failures += test->result()->GetTestPartResult(i).failed();
    }
    return failures;
}

/// In the copy: sends `text`, then dies at once.
[[noreturn]] void SendAndDie(int output, const std::string& text) {
    // A pipe may take only part of the text, so this goes on from what was sent, and tries again
    // after an interrupting signal.
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t written = write(output, text.data() + sent, text.size() - sent);
        if (written < 0 && errno != EINTR) break;
        if (written > 0) sent += static_cast<std::size_t>(written);
    }
    kill(getpid(), SIGKILL);
    _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const std::string& command) {
    const std::string script = "exec " + command;
    int toChild[2], fromChild[2];
    // O_CLOEXEC closes these ends once the command starts, while the copies that dup2 makes stay
    // open. Otherwise the command would hold a write end of its own input and never see it close.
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

// Without the guard, an id of 0 would send the signal to the test's whole process group.
void Process::Signal(int signal) const {
    if (_id != 0) kill(_id, signal);
}

int Process::Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Finish() {
    // Closed before waiting, since a command that reads to the end of its input would otherwise
    // never exit.
    close(std::exchange(_input, -1));
    return Wait();
}

std::optional<std::string> RunAndKill(const std::function<std::string()>& play) {
    int ends[2];
    Check(pipe2(ends, O_CLOEXEC) == 0, "pipe");
    // Or the copy would print again what this process has yet to.
    std::fflush(nullptr);
    const pid_t copy = fork();
    Check(copy >= 0, "fork");
    if (copy == 0) {
        close(ends[0]);
        // The copy inherits earlier failures of the test, so only new ones count against `play`.
        const int failuresBefore = FailuresSoFar();
        try {
            const std::string text = play();
            if (FailuresSoFar() == failuresBefore) SendAndDie(ends[1], text);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the killed copy threw: " << error.what();
        }
        std::fflush(nullptr);
        _exit(EXIT_FAILURE);
    }

    // While this process held a write end, the loop below would never read the end of the text.
    close(ends[1]);
    std::string text;
    char buffer[256];
    // Read before waitpid: a text larger than the pipe holds would block the copy in write.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
        if (got < 0 && errno != EINTR) break;
    }
    close(ends[0]);
    int status = 0;
    Check(waitpid(copy, &status, 0) == copy, "waitpid");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return std::nullopt;
    return text;
}
