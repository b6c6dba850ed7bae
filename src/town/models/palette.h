#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_node.h"
#include "foundation/namespaces.h"

namespace Town {

/// The named colours that the whole town is painted in. Every name also has a "name.light" and a "name.dark".
class Palette {
public:
    /// From an object of names and colours, as in assets/palette.json.
    explicit Palette(const DataNode& colors);

    std::optional<Color> Find(std::string_view name) const;
    /// An unknown name is a FatalError.
    Color operator[](std::string_view name) const;
    /// The colour that a field of designer data names.
    Color Read(const DataNode& name) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace Town
