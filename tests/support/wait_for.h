#pragma once

#include <chrono>
#include <thread>

/// Waits for another thread to make `condition` true. It only gives up so that a broken test fails and does not hang.
template <class Condition>
bool WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}
