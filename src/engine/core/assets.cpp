/*
 * Builds each path from the folder and a relative name; a file or subfolder that can't be opened
 * ends in a FatalError with the full path.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace Engine {

std::string Assets::DefaultFolder() {
    return LAPVILLE_ASSET_FOLDER;
}

DataNode Assets::Load(std::string_view file) const {
    std::string path = fmt::format("{}/{}", _folder, file);
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw FatalError(fmt::format("{} is missing or can't be read", path));
    std::ostringstream text;
    text << stream.rdbuf();
    return DataNode::Parse(text.view(), std::move(path));
}

std::vector<std::string> Assets::List(std::string_view subfolder) const {
    const std::string path = fmt::format("{}/{}", _folder, subfolder);
    std::error_code error;
    std::vector<std::string> files;
    // Given an error code, the iterator doesn't throw on a missing folder but equals the end, so
    // the loop is skipped and the check after it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.path().extension() != ".json") continue;
        files.push_back(fmt::format("{}/{}", subfolder, entry.path().filename().string()));
    }
    if (error) throw FatalError(fmt::format("{} is missing or can't be read", path));
    // Directory order is unspecified, so sorting keeps the result the same between machines.
    std::ranges::sort(files);
    return files;
}

}  // namespace Engine
