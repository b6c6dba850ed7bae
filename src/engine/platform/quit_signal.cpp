#include "engine/platform/quit_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace Engine::QuitSignal {
namespace {

std::atomic<bool> received = false;

void OnSignal(int) {
    if (received.exchange(true)) return;
    // A read that is under way is broken off by the signal itself; this catches one that is just about to start.
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
}

}  // namespace

void Watch() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool WasReceived() {
    return received;
}

}  // namespace Engine::QuitSignal
