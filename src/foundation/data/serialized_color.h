#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "foundation/namespaces.h"

namespace Data {

/// A colour inside a stored record. It converts to and from the engine's, and starts out as transparent black.
class SerializedColor {
public:
    SerializedColor() = default;
    SerializedColor(Color color) { SetValue(color); }
    operator Color() const { return Value(); }

    /// Channels that the stored array lacks are 0, and entries past the fourth are ignored.
    Color Value() const { return {Channel(0), Channel(1), Channel(2), Channel(3)}; }
    void SetValue(Color color) { _colorArray = {color.r, color.g, color.b, color.a}; }

    template <class Fields>
    void Describe(Fields& field) {
        field("_colorArray", _colorArray);
    }

private:
    float Channel(std::size_t index) const {
        return _colorArray && index < _colorArray->size() ? (*_colorArray)[index] : 0;
    }

    std::optional<std::vector<float>> _colorArray;
};

}  // namespace Data
