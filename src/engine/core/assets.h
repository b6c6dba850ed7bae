#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"

namespace Engine {

/// The folder of designer data.
class Assets {
public:
    /// The project's own assets/ folder.
    static std::string DefaultFolder();

    explicit Assets(std::string folder) : _folder(std::move(folder)) {}

    /// Reads a JSON file, as in Load("town/layout.json"). A missing or malformed file is a FatalError.
    DataNode Load(std::string_view file) const;
    /// The JSON files in a subfolder, sorted, each in the form that Load takes.
    std::vector<std::string> List(std::string_view subfolder) const;

private:
    std::string _folder;
};

}  // namespace Engine
