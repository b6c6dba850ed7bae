/*
 * Checks helpers for lists, streams and random picks on small inputs whose results can be worked
 * out by hand. Where chance is involved the generators get fixed seeds, so each run sees the same
 * numbers. Several cases pin down what happens on null, empty or oversized requests, which the
 * helpers answer without an error.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/reactive/command.h"
#include "foundation/data/player_names.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/extensions/observable_extensions.h"

namespace Extensions {
namespace {

using namespace ArrayExtensions;
using testing::ElementsAre;
using Numbers = std::vector<int>;

TEST(ArrayExtensionsTest, MoveLandsBeforeTheTargetAndShiftLandsOnIt) {
    // From 0 to 2, Move puts 10 before the 30 that stood at index 2, so it ends at index 1, while
    // ShiftElement puts it at index 2 itself. Towards the front, as from 3 to 1, both agree.
    const std::tuple<int, int, Numbers, Numbers> cases[] = {{0, 2, {20, 10, 30, 40}, {20, 30, 10, 40}},
                                                            {3, 1, {10, 40, 20, 30}, {10, 40, 20, 30}},
                                                            {1, 1, {10, 20, 30, 40}, {10, 20, 30, 40}}};
    for (const auto& [from, to, afterMove, afterShift] : cases) {
        Numbers moved{10, 20, 30, 40}, shifted = moved;
        Move(moved, from, to);
        ShiftElement(shifted, from, to);
        EXPECT_EQ(moved, afterMove);
        EXPECT_EQ(shifted, afterShift);
    }
}

TEST(ArrayExtensionsTest, MoveByItemIgnoresNullAndStrangers) {
    int a = 0, b = 0, stranger = 0;
    std::vector<int*> list{nullptr, &a, &b};
    // The list does contain a null, yet asking to move null must leave it where it is.
    Move(list, nullptr, 3);
    Move(list, &stranger, 0);
    // The target 3 is the size of the list, one past its last index, and means the end.
    Move(list, &a, 3);
    EXPECT_THAT(list, ElementsAre(nullptr, &b, &a));
}

TEST(ArrayExtensionsTest, AnAbsentActionOrPredicateIsNoError) {
    Numbers numbers{1, 2, 3};
    ForEach(numbers, nullptr);
    ForEach(numbers, [](int& number) { number *= 2; });
    // The numbers are now 2, 4 and 6, so the 4 at index 1 is the first above 3.
    EXPECT_EQ(FindIndex(numbers, [](int number) { return number > 3; }), 1);
    EXPECT_EQ(FindIndex(numbers, [](int number) { return number > 6; }), -1);
    EXPECT_EQ(FindIndex(numbers, nullptr), -1);
}

TEST(ArrayExtensionsTest, EachPickDrawsOnceAndAnEmptySourceNotAtAll) {
    // Equal seeds give equal sequences. Had one of the calls on an empty source drawn a number,
    // the picks below would no longer match those of the twin.
    Random random(3), twin(3);
    EXPECT_EQ(RandomElement(std::vector<int*>(), random), nullptr);
    EXPECT_FALSE(RandomUniqueElements(Numbers(), 0, random));
    EXPECT_THAT(RandomElements(Numbers(), 2, random), ElementsAre());

    // The values equal their indices, so each pick can be compared with the twin's draw directly.
    for (const int pick : RandomElements(Numbers{0, 1, 2, 3, 4}, 20, random)) EXPECT_EQ(pick, twin.Range(0, 5));
    // Asking for 5 out of 3 gives all 3. Unique refers to places in the source, not to values, so
    // 7 may come twice.
    EXPECT_THAT(*RandomUniqueElements(Numbers{7, 7, 8}, 5, random), testing::UnorderedElementsAre(7, 7, 8));
}

TEST(ArrayExtensionsTest, ShuffleGivesEveryOrderAlike) {
    // Shuffle() takes its numbers from this shared generator, so it is seeded here to make the
    // counts repeatable.
    ShuffleGenerator() = Random(1);
    std::map<Numbers, int> seen;
    for (int i = 0; i < 6000; ++i) {
        Numbers numbers{1, 2, 3};
        Shuffle(numbers);
        ++seen[numbers];
    }
    EXPECT_EQ(seen.size(), 6u);
    // Six orders share 6000 shuffles, 1000 each on average. The standard deviation is about 29, so
    // 90 allows for roughly three of them.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 90);
}

TEST(ObservableExtensionsTest, FiltersPassWhatTheyShould) {
    using namespace Common::Extensions::ObservableExtensions;
    const Lifetime lifetime;
    Command<std::optional<int>> stream;
    Numbers others, threes;
    // SkipNull() has to come first: an empty value is not equal to 3 and would pass the filter,
    // and value() would then throw.
    WhereNotEquals(SkipNull(stream), 3).Subscribe(lifetime, [&](auto value) { others.push_back(value.value()); });
    WhereEquals(stream, 3).Subscribe(lifetime, [&](auto value) { threes.push_back(value.value()); });
    // A held 0 is not an empty optional and must get through. The {} is the empty one.
    for (const std::optional<int> value : {std::optional(0), {3}, {}, {4}, {3}}) stream.Execute(value);
    EXPECT_THAT(others, ElementsAre(0, 4));
    EXPECT_THAT(threes, ElementsAre(3, 3));
}

TEST(PlayerNamesTest, TheWholeListHoldsNineteenNamesTwice) {
    Random random(1);
    const std::vector<std::string> names = Data::PlayerNames::GetRandomUniqueNames(224, random);
    EXPECT_EQ(names.size(), 224u);
    // 224 names with 205 different ones leave 19 that occur twice, so a request for the whole list
    // repeats those.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 205u);
    EXPECT_THAT(Data::PlayerNames::GetRandomUniqueNames(0, random), ElementsAre());
}

}  // namespace
}  // namespace Extensions
