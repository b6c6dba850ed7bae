/*
 * Opens pages and fills the clipboard through SDL, and judges the connection by the system's
 * network interfaces. A headless device skips both SDL calls and starts with a simulated
 * connection, which takes the place of the real test.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/core/log.h"

namespace Engine {
namespace {

bool IsAnyNetworkUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address, so that is tested before its family is read. Loopback
        // is no sign of a network.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING)) continue;
        if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
    }
    return false;
}

}  // namespace

Device::Device(bool headless) : _headless(headless) {
    if (headless) SimulateReachability(true);
}

void Device::OpenPage(const std::string& address) {
    Log::Info("Opening {}", address);
    if (!_headless && SDL_OpenURL(address.c_str()) != 0) Log::Warning("the page did not open: {}", SDL_GetError());
    // Raised even if the device is headless or the page did not open.
    _onPageOpened.Execute(address);
}

void Device::SetClipboard(const std::string& text) {
    if (!_headless && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("the clipboard refused the text: {}", SDL_GetError());
    }
}

bool Device::IsInternetReachable() const {
    return _simulatedReachability ? *_simulatedReachability : IsAnyNetworkUp();
}

}  // namespace Engine
