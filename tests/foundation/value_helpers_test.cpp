/*
 * Feeds the value helpers edge-case input and compares each result with a literal. Most tests call
 * pure functions and share nothing. The last two run on an engine fixture, because layers, removed
 * children, key actions and timers show their effect only in a scene whose frames are stepped, so
 * there the order of calls and steps is part of what is checked.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/data/conditional_hide_attribute.h"
#include "foundation/extensions/color_extensions.h"
#include "foundation/extensions/enum_extensions.h"
#include "foundation/extensions/input_extensions.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/extensions/timer_extensions.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/extensions/vector3_extensions.h"
#include "support/engine_fixture.h"

namespace Extensions {
namespace {

using namespace NumberExtensions;

// Doubles and floats are first cut to the digits their type can hold, 15 and 7, then halves go
// away from zero. So 2.4999999999999996 becomes 2.5 and then 3, 12345665.0f becomes 12,345,670,
// and -0.4 gives 0 without a minus sign. The lowest 64-bit integer is here because its magnitude
// does not fit its own type. The thousands suffix keeps three significant digits and cuts the
// rest, so 999999 stays 999K rather than turning into 1000K; negative numbers get commas instead
// of a suffix.
TEST(NumberExtensionsTest, NumbersAreRoundedGroupedAndShortened) {
    const std::pair<std::string, std::string> cases[] = {
        {FormatWithCommas(999), "999"},
        {FormatWithCommas(-132500), "-132,500"},
        {FormatWithCommas(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {FormatWithCommas(0.0), "0"},
        {FormatWithCommas(0.5), "1"},
        {FormatWithCommas(-2.5f), "-3"},
        {FormatWithCommas(-0.4), "0"},
        {FormatWithCommas(999.5), "1,000"},
        {FormatWithCommas(2.4999999999999996), "3"},
        {FormatWithCommas(12345665.0f), "12,345,670"},
        {FormatWithCommas(1234567890123456768.0), "1,234,567,890,123,460,000"},
        {FormatWithDecimalIfAny(2.75), "3"},
        {FormatWithIcon(12500, Game::CollectionType::Gem), "<sprite name=gem>12,500"},
        {FormatWithThousandsSuffix(999), "999"},
        {FormatWithThousandsSuffix(1005), "1K"},
        {FormatWithThousandsSuffix(1050), "1.05K"},
        {FormatWithThousandsSuffix(12345), "12.3K"},
        {FormatWithThousandsSuffix(999999), "999K"},
        {FormatWithThousandsSuffix(2'570'000), "2.57M"},
        {FormatWithThousandsSuffix(1'234'000'000'000), "1230B"},
        {FormatWithThousandsSuffix(-32500), "-32,500"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The tolerance scales with the operands: about 5e-7 apart passes next to 1, yet the smaller gap
// of 1e-7 fails next to 0.
TEST(NumberExtensionsTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1, 1.0000005f));
    EXPECT_TRUE(Approximately(0, 0));
    EXPECT_FALSE(Approximately(0, 1e-7f));
}

// Words are split at single spaces, so two spaces in a row make an empty second word and "City
// Hatch" matches "City  Cab". A one-word name matches only another one-word name.
TEST(StringExtensionsTest, CarNamesMatchByTheirFirstTwoWords) {
    const std::tuple<const char*, const char*, bool> cases[] = {{"City Hatch", "City Hatch 12", true},
                                                                {"City Hatch 1", "City Hatch 2", true},
                                                                {"City Hatch", "City hatch", false},
                                                                {"City Hatch", "City Hatchback", false},
                                                                {"City  Hatch", "City  Cab", true},
                                                                {"City", "City Hatch", false},
                                                                {"City", "City", true}};
    for (const auto& [name, other, same] : cases) {
        EXPECT_EQ(StringExtensions::IsSameCarName(name, other), same) << name << " / " << other;
    }
}

// Each digit of the short form is doubled, and the hash is optional. Alpha is cut, not rounded:
// 0.5 * 255 = 127.5 gives 7F. Text that is no colour gives kClear.
TEST(ColorExtensionsTest, ColoursGoToAndFromHexadecimal) {
    EXPECT_EQ(ColorExtensions::ToHexString(ColorExtensions::SetAlpha(StringExtensions::ToColor("f00"), 0.5f)),
              "FF00007F");
    EXPECT_EQ(StringExtensions::ToColor("#0000ff"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(StringExtensions::ToColor("mauve"), kClear);
}

TEST(Vector3ExtensionsTest, AwkwardArgumentsHaveDefinedResults) {
    using namespace Vector3Extensions;
    // Two units from the first point towards the second. When both points are the same there is no
    // direction, and the start comes back instead of a division by zero.
    EXPECT_EQ(PointAtDistance(kOne, {1, 1, 9}, 2), Vec3(1, 1, 3));
    EXPECT_EQ(PointAtDistance(kOne, kOne, 2), kOne);
    // In x the bounds are the wrong way round, 5 above 2, and the lower one wins for 0.
    EXPECT_EQ(Clamp({0, 9, 0}, {5, 1, -1}, {2, 3, 1}), Vec3(5, 3, 0));
}

enum class Gear { Low, Reverse };

// The argument's value is unused; its type selects the overload, which stands in the enum's own
// namespace so that argument-dependent lookup can find it.
std::vector<EnumExtensions::Member<Gear>> MembersOf(Gear) {
    return {{Gear::Low, "Low"}, {Gear::Reverse, "Reverse", "Backwards"}};
}

TEST(EnumExtensionsTest, TheNameStandsInForAMissingDescription) {
    EXPECT_EQ(EnumExtensions::GetDescription(Gear::Reverse), "Backwards");
    EXPECT_EQ(EnumExtensions::GetDescription(Gear::Low), "Low");
}

// any_cast throws unless the stored type matches exactly, so a 2 that had been turned into a bool
// would fail here.
TEST(ConditionalHideAttributeTest, TheValueKeepsItsTypeAndIsTrueWhenLeftOut) {
    using Utils::ConditionalHideAttribute;
    EXPECT_TRUE(std::any_cast<bool>(ConditionalHideAttribute("mode").CompareValue));
    EXPECT_FALSE(std::any_cast<bool>(ConditionalHideAttribute("mode", false).CompareValue));
    EXPECT_EQ(std::any_cast<int>(ConditionalHideAttribute("mode", 2).CompareValue), 2);
}

using SceneHelpersTest = EngineFixture;

TEST_F(SceneHelpersTest, LayersReachGrandchildrenAndChildrenGoAtTheEndOfTheFrame) {
    GameObject& root = scene.Create("Root");
    const GameObject& grandchild = root.AddChild("Child").AddChild("Grandchild");
    SceneObjectExtensions::ChangeLayerWithChildren(root, 5);
    EXPECT_EQ(grandchild.Layer(), 5);

    TransformExtensions::ClearChildrenFromTransform(root.Transform());
    // Removal is deferred: the child is still listed until the frame ends. The grandchild
    // reference must not be used after that step.
    EXPECT_EQ(root.Children().size(), 1u);
    StepFrames(1);
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneHelpersTest, KeyActionsRunInTheirFramesAndOnlyOneTimerIgnoresTheTimeScale) {
    std::string heard;
    InputExtensions::WhenDown(scene, lifetime, KeyCode::Space, [&] { heard += "down "; });
    InputExtensions::When(scene, lifetime, KeyCode::Space, [&] { heard += "held "; });
    InputExtensions::WhenUp(scene, lifetime, KeyCode::Space, [&] { heard += "up "; });
    // A null action must be accepted without disturbing the others.
    InputExtensions::When(scene, lifetime, KeyCode::Space, nullptr);
    TimerExtensions::SecondsTimer(scene.Timers(), lifetime, 1, [&] { heard += "game "; });
    TimerExtensions::SecondsTimerNoTimeScale(scene.Timers(), lifetime, 1, [&] { heard += "real "; });
    // At a quarter of the speed, one second of game time takes four real ones, so the real timer
    // fires first and both fit in the five seconds below.
    runtime.Time().SetScale(0.25f);

    runtime.Input().PushKey(KeyCode::Space, true);
    // The first frame gives both "down" and "held", the second only "held"; the frame of the
    // release gives "up" without another "held".
    StepFrames(2);
    runtime.Input().PushKey(KeyCode::Space, false);
    StepSeconds(5);
    EXPECT_EQ(heard, "down held held up real game ");
}

}  // namespace
}  // namespace Extensions
