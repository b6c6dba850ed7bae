#pragma once

#include <optional>
#include <string>

#include "engine/reactive/command.h"

namespace Engine {

/// The system around the game: its browser, its clipboard and its network.
class Device {
public:
    /// A headless run leaves the browser and the clipboard alone, and counts as online.
    explicit Device(bool headless);

    void OpenPage(const std::string& address);
    const Observable<std::string>& OnPageOpened() const { return _onPageOpened; }

    void SetClipboard(const std::string& text);

    /// Whether any network is up. Nothing is sent to find out.
    bool IsInternetReachable() const;
    /// Answers IsInternetReachable in the system's place from now on.
    void SimulateReachability(bool reachable) { _simulatedReachability = reachable; }

private:
    bool _headless;
    Command<std::string> _onPageOpened;
    std::optional<bool> _simulatedReachability;
};

}  // namespace Engine
