#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace Engine {

/// One value in a file of designer data. Nothing is defaulted silently: a field that is missing or of the wrong
/// kind is a FatalError that names the file and the field.
class DataNode {
public:
    /// `file` is only the name used in error messages. A number too large for a double reads as infinite, which
    /// every number read refuses as too large, so that it costs its field and not the whole text.
    static DataNode Parse(std::string_view json, std::string file);

    /// A field that must be there.
    DataNode operator[](std::string_view key) const;
    /// A field that the designer may leave out.
    std::optional<DataNode> Find(std::string_view key) const;
    /// The elements of a list.
    std::vector<DataNode> Items() const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    /// Where this value lies in its file, such as "Cars[2].Position"; empty for the whole file.
    const std::string& Path() const { return _path; }

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    bool AsBool() const;
    int AsInt() const;
    /// A whole number of at least 1.
    int AsPositiveInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// A text such as "#ffcc00".
    Color AsColor() const;
    /// A list of [x, y] keys.
    Curve AsCurve() const;
    /// A whole number that is a valid position in a list of `count` things.
    int AsIndex(std::size_t count) const;
    /// The position of this text among `names`.
    int AsChoice(std::span<const std::string_view> names) const;

    /// Refuses this value; `problem` continues the sentence that names it, as in "must be positive".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);
    std::string PathTo(std::string_view key) const;
    void ReadNumbers(std::span<float> numbers) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
    std::string _path;
};

}  // namespace Engine
