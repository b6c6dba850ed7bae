/*
 * Checks that bad data is refused with a message that leads to the spot. A node knows its file and
 * path, and a value is checked when it is read as a certain type, so one document can hold a field
 * for each kind of refusal and still be parsed.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataNodeTest, EveryRefusalNamesTheFileAndTheField) {
    // This is 1e309 written out in digits, beyond the largest double of about 1.8e308.
    const std::string longest = "1" + std::string(309, '0');
    // The first car is empty, so that the path has to say cars[1]. Numbers too large for a double
    // must get through the parser, to be refused when they are read.
    const DataNode car = DataNode::Parse(R"({"cars": [{}, {"price": 1.5, "name": "Cab", "size": [1, 2], "slot": 3,
        "big": 3000000000, "bigger": 18000000000000000000, "far": 1e300, "curve": [[1, 0], [0, 1]],
        "farther": 1e309, "deeper": [-2E+400], "wide": [1, 1e300], "note": "1e309 \"2e999\"",
        "tiny": [1e-400, -0.0001e-320, 12e-330], "longest": )" +
                                             longest + R"(, "endless": 1e99999999999999999999}]})",
                                         "cars.json")["cars"]
                             .Items()[1];
    constexpr std::string_view kNames[] = {"Hatch", "Coupe"};
    // Some values lie between two limits: 3000000000 is over the int limit of 2147483647,
    // 18000000000000000000 fits 64 bits only without a sign, 1e300 fits a double but not a float,
    // and slot 3 is the first index not below 3.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { car["speed"]; }, "speed is missing"},
        {[&] { car["price"].AsInt(); }, "price must be a whole number"},
        {[&] { car["name"].AsFloat(); }, "name must be a number"},
        {[&] { car["name"]["first"]; }, "name must be an object"},
        {[&] { car["name"].AsColor(); }, "name must be a colour such as \"#ffcc00\""},
        {[&] { car["name"].AsChoice(kNames); }, "name must be one of Hatch, Coupe"},
        {[&] { car["size"].AsVec3(); }, "size must be a list of 3 numbers"},
        {[&] { car["slot"].AsIndex(3); }, "slot must be at least 0 and below 3"},
        {[&] { car["big"].AsInt(); }, "big is too large"},
        {[&] { car["bigger"].AsLong(); }, "bigger is too large"},
        {[&] { car["far"].AsFloat(); }, "far is too large"},
        {[&] { car["farther"].AsDouble(); }, "farther is too large"},
        {[&] { car["deeper"].Items()[0].AsFloat(); }, "deeper[0] is too large"},
        {[&] { car["wide"].AsVec2(); }, "wide[1] is too large"},
        {[&] { car["longest"].AsDouble(); }, "longest is too large"},
        {[&] { car["endless"].AsDouble(); }, "endless is too large"},
        {[&] { car["curve"].AsCurve(); }, "curve must list [x, y] keys in rising order of x"},
    };
    for (const auto& [read, message] : cases) {
        // A plain string is compared with the whole message, so the file, the path and the wording
        // must be exact.
        EXPECT_THAT(read, ThrowsMessage<FatalError>("cars.json: cars[1]." + message));
    }
    EXPECT_EQ(car["note"].AsText(), R"(1e309 "2e999")") << "numbers in a text are left alone";
    // The negative one may come out as minus zero, which compares equal to 0.
    for (const DataNode& tiny : car["tiny"].Items()) EXPECT_EQ(tiny.AsDouble(), 0) << "too small is zero";
    EXPECT_EQ(car["size"].Path(), "cars[1].size");
}

TEST(DataNodeTest, AMissingOrMalformedFileIsNamed) {
    const TempFolder folder;
    // The value of "a" is absent, which shows at the closing brace on the second line.
    folder.Write("broken.json", "{\n\"a\": }");
    const Assets assets(folder.Path());
    EXPECT_THAT([&] { assets.Load("absent.json"); }, ThrowsMessage<FatalError>(HasSubstr("absent.json")));
    EXPECT_THAT([&] { assets.Load("broken.json"); },
                ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("broken.json"), HasSubstr("line 2"))));
}

}  // namespace
}  // namespace Engine
