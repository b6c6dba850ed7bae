#pragma once

#include "foundation/namespaces.h"

/// Questions about the model of the device. The game runs on none of the models asked about.
namespace Utils::DeviceIdentifier {

/// Set it to try a layout as if the screen had a notch.
inline bool IsEditorIPhoneXSeries = false;

inline bool IsiPad() {
    return false;
}

inline bool IsIpadPro() {
    return false;
}

inline bool HasIphoneNotch() {
    return IsEditorIPhoneXSeries;
}

}  // namespace Utils::DeviceIdentifier
