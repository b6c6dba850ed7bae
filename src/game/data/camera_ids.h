#pragma once

#include <string_view>

namespace Game::CameraIds {

/// The ids under which the container holds the scene's two cameras.
inline constexpr std::string_view Main = "MainCamera";
inline constexpr std::string_view Ui = "UICamera";

}  // namespace Game::CameraIds
