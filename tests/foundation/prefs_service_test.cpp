/*
 * Saves and loads records through Prefs() and compares them with the raw text in store, the files
 * in saveFolder and the lines in log. A record type lists its members once, in Describe(), which
 * serves both for writing and for reading. The tests tell two kinds of damage apart: a record that
 * can't be read as a whole is moved to a file and replaced by defaults, while a single bad member
 * is logged and left out. The last two tests cover classes that keep their own records on top of
 * this.
 */
#include <gmock/gmock.h>

#include <deque>

#include "foundation/data/collection_type.h"
#include "foundation/data/serializable_vector3.h"
#include "foundation/data/serialized_color.h"
#include "foundation/data/serialized_date_time.h"
#include "foundation/services/object_repository.h"
#include "foundation/services/on_its_way.h"
#include "foundation/services_fixture.h"

namespace Services {
namespace {

using Data::SerializedColor;
using Data::SerializedDateTime;
using testing::ElementsAre;
using testing::HasSubstr;

struct Parcel {
    std::string Label;
    Data::SerializableVector3 Position;

    template <class Fields>
    void Describe(Fields& field) {
        // An essential member decides over its owner: a Label that holds a number or false costs
        // the whole Parcel. A null leaves it at its default.
        field("Label", Label, kEssential);
        field("Position", Position);
    }
};

// Level and Open have defaults other than zero and false, so a member that was left alone can be
// told from one that was read as zero or false.
struct Depot {
    int Level = -1;
    std::int64_t Earned = 0;
    bool Open = true;
    Game::CollectionType Pays = Game::CollectionType::Cash;
    std::optional<Parcel> Carried;
    std::vector<Parcel> Parcels;

    template <class Fields>
    void Describe(Fields& field) {
        // The order of these calls is the order of the members in the stored text.
        field("Level", Level);
        field("Earned", Earned);
        field("Open", Open);
        field("Pays", Pays);
        field("Carried", Carried);
        field("Parcels", Parcels);
    }
};

using PrefsServiceTest = ServicesFixture;

TEST_F(PrefsServiceTest, IntsFloatsAndBoolsAreStoredAsNumbersAndAllElseAsText) {
    Prefs().Save("bool", true);
    Prefs().Save("int", 2);
    Prefs().Save("float", 0.5f);
    Prefs().Save("long", std::int64_t{3});
    Prefs().Save("null", std::optional<Depot>());

    EXPECT_TRUE(Prefs().LoadBool("bool"));
    // A bool is kept as the number 1, so it can be read as an int too.
    EXPECT_EQ(Prefs().LoadInt("bool"), 1);
    // The stored 2 does not count as true, although it is not zero.
    EXPECT_FALSE(Prefs().LoadBool("int"));
    EXPECT_EQ(Prefs().LoadFloat("float"), 0.5f);
    EXPECT_EQ(store.GetString("long"), "3");
    EXPECT_EQ(store.GetString("null"), "null");
    EXPECT_FALSE(Prefs().Load<std::optional<Depot>>("null"));
    // A missing key gives an optional that holds a default Depot, unlike the stored null above,
    // which gives an empty one.
    EXPECT_TRUE(Prefs().Load<std::optional<Depot>>("missing"));

    Prefs().Delete("int");
    // Deleting a key that isn't there does nothing.
    Prefs().Delete("missing");
    EXPECT_FALSE(Prefs().HasKey("int"));
    EXPECT_TRUE(Prefs().HasKey("bool"));
    EXPECT_EQ(Prefs().LoadInt("int"), 0);
    EXPECT_EQ(Prefs().LoadFloat("missing"), 0);
    EXPECT_FALSE(Prefs().LoadBool("missing"));
}

TEST_F(PrefsServiceTest, ARecordIsCompactJsonInItsOwnOrderAndReadsBackTheSame) {
    const std::string text = R"({"Level":2,"Earned":9007199254740993,"Open":false,"Pays":7,"Carried":null,"Parcels":[)"
                             R"({"Label":"\"é\"\\\u000a","Position":{"X":1.0,"Y":0.0,"Z":-2.5}},)"
                             R"({"Label":"","Position":{"X":0.1,"Y":0.0,"Z":1e-07}}]})";
    Prefs().Save("depot", Depot{2,
                                9007199254740993,
                                false,
                                Game::CollectionType::Coin,
                                std::nullopt,
                                {{"\"é\"\\\n", {1, 0, -2.5f}}, {"", {0.1f, NAN, 1e-7f}}}});
    EXPECT_EQ(store.GetString("depot"), text);

    // Goes through reading and writing once more. The same text must come out, so nothing is lost
    // or reordered on the way.
    Prefs().Save("copy", Prefs().Load<Depot>("depot"));
    EXPECT_EQ(store.GetString("copy"), text);
}

TEST_F(PrefsServiceTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    // Covers an unknown member that holds a list, a null for an essential member, and a place with
    // one of its three numbers.
    store.Set("depot", R"({"Later":[1],"Carried":{"Label":null,"Position":{"X":3}}})");
    const Depot depot = Prefs().Load<Depot>("depot");
    EXPECT_EQ(depot.Level, -1);
    ASSERT_TRUE(depot.Carried);
    EXPECT_EQ(Vec3(depot.Carried->Position), Vec3(3, 0, 0));
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(PrefsServiceTest, AnUnreadableRecordIsLoggedSetAsideInAFileOfItsOwnAndReplacedByTheDefaults) {
    // Each pair holds what is stored and what the file must contain afterwards. The last value is
    // a number rather than text and is kept as its digits.
    const std::pair<PreferenceValue, std::string> damages[] = {
        {R"({"Level":5,)", R"({"Level":5,)"},
        {R"({"Level":5,"Parcels":[1e309)", R"({"Level":5,"Parcels":[1e309)"},
        {"null", "null"},
        {"[]", "[]"},
        {"", ""},
        {5, "5"}};
    Prefs().Save("neighbour", Depot{.Level = 9});
    int count = 0;
    for (const auto& [damage, kept] : damages) {
        store.Set("depot", damage);
        // The first two damaged records begin with a readable Level of 5, but nothing is taken
        // from a record that fails as a whole.
        EXPECT_EQ(Prefs().Load<Depot>("depot").Level, -1);
        EXPECT_FALSE(store.HasKey("depot"));
        // The number in the file's name goes up with each failure of the same key, so an earlier
        // file is not overwritten.
        EXPECT_EQ(saveFolder.Read(fmt::format("prefs.depot.unreadable-{}", ++count)), kept);
    }
    // A record whose essential member can't be read is no record. Its key makes a file name.
    store.Set("a parcel/../x", R"({"Label":7,"Position":{"X":1,"Y":2,"Z":3}})");
    EXPECT_EQ(Vec3(Prefs().Load<Parcel>("a parcel/../x").Position), kZero);
    // The space and each of the four characters in "/../" become an underscore, which keeps the
    // file inside the folder. The numbering starts at 1 again for this key.
    EXPECT_THAT(saveFolder.Read("prefs.a_parcel____x.unreadable-1"), HasSubstr("Label"));

    // Only the records themselves are left in the store, and written.
    EXPECT_THAT(log.Lines(), testing::AllOf(testing::SizeIs(count + 1), testing::Each(HasSubstr(".unreadable-"))));
    EXPECT_EQ(Prefs().Load<Depot>("neighbour").Level, 9);
    // Writes the store to prefs.json, which is read next.
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(saveFolder.Read("prefs.json"), testing::Not(HasSubstr("unreadable")));
}

TEST_F(PrefsServiceTest, AMemberOrItemThatCannotBeReadCostsOnlyItself) {
    struct Case {
        std::string text;
        /// Each is logged once.
        std::vector<std::string> leftOut;
        std::function<void(const Depot&)> expect;
    };
    // In the last case Label is false. As it is essential, the whole of Carried is dropped, and
    // the log names Carried rather than its Label.
    const Case cases[] = {
        {R"({"Level":5,"Open":"yes","Earned":7})",
         {"Open"},
         [](const Depot& depot) { EXPECT_TRUE(depot.Open && depot.Level == 5 && depot.Earned == 7); }},
        {R"({"Level":5000000000,"Earned":1e309,"Pays":"coin","Open":false})",
         {"Level", "Earned", "Pays"},
         [](const Depot& depot) {
             // 5000000000 is too large for Level's int and 1e309 for a 64-bit integer, so both
             // keep their defaults. Open comes after them in the text and is still read.
             EXPECT_TRUE(depot.Level == -1 && depot.Earned == 0 && !depot.Open);
             EXPECT_EQ(depot.Pays, Game::CollectionType::Cash);
         }},
        {R"({"Level":5,"Parcels":[null,{"Label":"b"},{"Label":3},["c"],{"Label":"d","Position":7}]})",
         {"Parcels[0]", "Parcels[2]", "Parcels[3]", "Parcels[4].Position"},
         [](const Depot& depot) {
             // Three of the five items are dropped and the rest close up, but the log counts by
             // the stored list: "d" is Parcels[4] there and Parcels[1] here.
             EXPECT_THAT(depot.Parcels,
                         ElementsAre(testing::Field(&Parcel::Label, "b"), testing::Field(&Parcel::Label, "d")));
             EXPECT_FALSE(depot.Parcels[1].Position.IsKnown()) << "told apart from a place at the origin";
         }},
        // One number of a place that can't be read costs the whole place, and only the place.
        {R"({"Level":5,"Carried":{"Label":"a","Position":{"X":-2,"Y":"nan","Z":null}}})",
         {"Carried.Position"},
         [](const Depot& depot) {
             ASSERT_TRUE(depot.Carried);
             EXPECT_EQ(depot.Carried->Label, "a");
             // Z is null and X can be read, yet the "nan" in Y alone makes the place unknown. The
             // Label beside it is kept.
             EXPECT_FALSE(depot.Carried->Position.IsKnown());
         }},
        {R"({"Level":5,"Carried":{"Label":false},"Parcels":{}})",
         {"Carried", "Parcels"},
         [](const Depot& depot) { EXPECT_TRUE(!depot.Carried && depot.Parcels.empty() && depot.Level == 5); }},
    };
    for (const Case& each : cases) {
        // The lines are compared as a whole below, so those of the case before must go.
        log.Clear();
        store.Set("depot", each.text);
        const Depot depot = Prefs().Load<Depot>("depot");
        SCOPED_TRACE(each.text);
        each.expect(depot);
        // Loading with gaps leaves the stored text as it was, so the bad members stay there until
        // the record is saved again.
        EXPECT_EQ(store.GetString("depot"), each.text) << "it is not set aside";
        std::vector<testing::Matcher<std::string>> lines;
        for (const std::string& part : each.leftOut) {
            lines.push_back(testing::AllOf(testing::StartsWith(R"(the saved record "depot": )" + part),
                                           testing::EndsWith("; going on without " + part)));
        }
        // Also demands that the lines come in the order of leftOut and that there are no others.
        EXPECT_THAT(log.Lines(), testing::ElementsAreArray(lines));
    }
}

TEST_F(PrefsServiceTest, ADateHasOneFormAndAnyOtherReadsAsTheDefault) {
    const DateTime date = *DateTime::FromCalendar({2025, 3, 1, 9, 5, 0});
    Prefs().Save("date", SerializedDateTime(date));
    EXPECT_EQ(store.GetString("date"), R"({"_dateTimeString":"2025-03-01 09:05:00"})");
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("date").Value(), date);

    // A real date in another notation, refused without a guess at its order.
    store.Set("date", R"({"_dateTimeString":"01.03.2025 09:05:00"})");
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("date").Value(), DateTime());
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("missing").Value(), DateTime());
}

TEST_F(PrefsServiceTest, AColourIsStoredAsItsFourChannels) {
    const Color orange{1, 0.5f, 0, 1};
    Prefs().Save("colour", SerializedColor(orange));
    EXPECT_EQ(store.GetString("colour"), R"({"_colorArray":[1.0,0.5,0.0,1.0]})");

    // A fifth number is ignored, so both keys must give the same colour.
    store.Set("long", R"({"_colorArray":[1,0.5,0,1,7]})");
    for (const char* key : {"colour", "long"}) EXPECT_EQ(Prefs().Load<SerializedColor>(key).Value(), orange);
    EXPECT_EQ(Prefs().Load<SerializedColor>("missing").Value(), kClear);
}

TEST_F(PrefsServiceTest, AComponentKeepsItsRecordUnderItsOwnKey) {
    class Upgrader final : public Game::Components::ObjectRepository<Depot> {
        // The key is the object's name, so components on objects of the same name share one
        // record.
        std::string RepoKey() const override { return Name(); }
        void Awake() override {
            Load();
            ++_repository.Level;
            Save();
        }
    };
    // Level climbs from its default of -1 to 0, 1 and 2, which works only if each component loads
    // what the one before it has saved.
    for (int visit = 0; visit < 3; ++visit) scene.Create("North").Add<Upgrader>();
    scene.Launch(container);
    EXPECT_EQ(Prefs().Load<Depot>("North").Level, 2);
}

TEST_F(PrefsServiceTest, AListHandedOutFromTheFrontIsRewrittenOnlyAsOftenAsItHalvesAndCollectedFromWhereItStood) {
    constexpr int kEntries = 1000;
    std::deque<Parcel> queue;
    for (int entry = 0; entry < kEntries; ++entry) queue.push_back({std::to_string(entry), {}});
    OnItsWay<Parcel> stored("parcels", [](const Parcel&) { return std::string(); });
    stored.Inject(container);
    stored.Store(queue);

    int rewrites = 0;
    // 507 entries are handed out, seven more than half, so the point where half the list is gone
    // lies within the run.
    for (int handedOut = 0; handedOut < kEntries / 2 + 7; ++handedOut) {
        // The value's address stands for its identity: if it differs after StoreRest(), the list
        // was written anew.
        const PreferenceValue* before = store.Find("parcels");
        queue.pop_front();
        // Gets the number just handed out and the list without those entries, so the entry must be
        // popped first.
        stored.StoreRest(1, queue);
        rewrites += store.Find("parcels") != before;
    }
    // Each rewrite follows the loss of half the list since the last, so a long list costs a time that grows with it.
    EXPECT_LE(rewrites, 2);

    // An entry that was handed out is not read again, and can't make the rest slip even when it can't be read.
    std::string text = store.GetString("parcels");
    // The 13 characters are the length of "Label":"501" with its quotes. Without them the
    // essential Label is a number, which makes the entry unreadable. Entry 501 has been handed out
    // but is still in the stored text.
    text.replace(text.find(R"("Label":"501")"), 13, R"("Label":501)");
    store.Set("parcels", text);

    // A second object with the same key knows nothing of the first and has to rely on the store,
    // as after a restart.
    OnItsWay<Parcel> next("parcels", [](const Parcel&) { return std::string(); });
    next.Inject(container);
    const std::vector<Parcel> collected = next.Collect();
    // 493 entries are left, beginning with "507". If the spoiled entry were dropped before the
    // handed out ones are skipped, the front would be "508".
    ASSERT_EQ(collected.size(), queue.size());
    EXPECT_EQ(collected.front().Label, queue.front().Label);
    EXPECT_EQ(collected.back().Label, std::to_string(kEntries - 1));
    // The count of handed out entries is removed by Collect(), so it can't be applied to a later
    // list.
    EXPECT_FALSE(store.HasKey("parcels.HandedOut"));
    // The spoiled entry was skipped without being read, or it would have left a line here.
    EXPECT_THAT(log.Lines(), ElementsAre());
}

}  // namespace
}  // namespace Services
