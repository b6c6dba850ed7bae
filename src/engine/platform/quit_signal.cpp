#include "engine/platform/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Engine::QuitSignal {
namespace {

std::atomic<bool> received = false;

}  // namespace

void Watch() {
    struct sigaction action = {};
    action.sa_handler = [](int) { received = true; };
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool WasReceived() {
    return received;
}

}  // namespace Engine::QuitSignal
