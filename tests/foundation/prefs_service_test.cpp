#include <gmock/gmock.h>

#include "foundation/data/collection_type.h"
#include "foundation/data/serializable_vector3.h"
#include "foundation/data/serialized_color.h"
#include "foundation/data/serialized_date_time.h"
#include "foundation/services/object_repository.h"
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
        field("Label", Label);
        field("Position", Position);
    }
};

struct Depot {
    int Level = -1;
    std::int64_t Earned = 0;
    bool Open = true;
    Game::CollectionType Pays = Game::CollectionType::Cash;
    std::optional<Parcel> Carried;
    std::vector<Parcel> Parcels;

    template <class Fields>
    void Describe(Fields& field) {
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
    EXPECT_EQ(Prefs().LoadInt("bool"), 1);
    EXPECT_FALSE(Prefs().LoadBool("int"));
    EXPECT_EQ(Prefs().LoadFloat("float"), 0.5f);
    EXPECT_EQ(store.GetString("long"), "3");
    EXPECT_EQ(store.GetString("null"), "null");
    EXPECT_FALSE(Prefs().Load<std::optional<Depot>>("null"));
    EXPECT_TRUE(Prefs().Load<std::optional<Depot>>("missing"));

    Prefs().Delete("int");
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

    Prefs().Save("copy", Prefs().Load<Depot>("depot"));
    EXPECT_EQ(store.GetString("copy"), text);
}

TEST_F(PrefsServiceTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    store.Set("depot", R"({"Later":[1],"Carried":{"Label":null,"Position":{"X":3}}})");
    const Depot depot = Prefs().Load<Depot>("depot");
    EXPECT_EQ(depot.Level, -1);
    ASSERT_TRUE(depot.Carried);
    EXPECT_EQ(Vec3(depot.Carried->Position), Vec3(3, 0, 0));
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(PrefsServiceTest, AnUnreadableRecordIsLoggedKeptAsideAndReplacedByTheDefaults) {
    const PreferenceValue damages[] = {R"({"Level":5,)",
                                       R"({"Level":5,"Open":"yes"})",
                                       R"({"Level":5,"Parcels":[null]})",
                                       R"({"Level":5000000000})",
                                       "null",
                                       "[]",
                                       "",
                                       5};
    Prefs().Save("neighbour", Depot{.Level = 9});
    int count = 0;
    for (const PreferenceValue& damage : damages) {
        store.Set("depot", damage);
        EXPECT_EQ(Prefs().Load<Depot>("depot").Level, -1);
        EXPECT_FALSE(store.HasKey("depot"));
        EXPECT_THAT(store.Find(fmt::format("depot.unreadable-{}", ++count)), testing::Pointee(damage));
    }
    EXPECT_THAT(log.Lines(), testing::AllOf(testing::SizeIs(count), testing::Each(HasSubstr("depot"))));
    EXPECT_EQ(Prefs().Load<Depot>("neighbour").Level, 9);
}

TEST_F(PrefsServiceTest, ADateHasOneFormAndAnyOtherReadsAsTheDefault) {
    const DateTime date = *DateTime::FromCalendar({2025, 3, 1, 9, 5, 0});
    Prefs().Save("date", SerializedDateTime(date));
    EXPECT_EQ(store.GetString("date"), R"({"_dateTimeString":"2025-03-01 09:05:00"})");
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("date").Value(), date);

    store.Set("date", R"({"_dateTimeString":"01.03.2025 09:05:00"})");
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("date").Value(), DateTime());
    EXPECT_EQ(Prefs().Load<SerializedDateTime>("missing").Value(), DateTime());
}

TEST_F(PrefsServiceTest, AColourIsStoredAsItsFourChannels) {
    const Color orange{1, 0.5f, 0, 1};
    Prefs().Save("colour", SerializedColor(orange));
    EXPECT_EQ(store.GetString("colour"), R"({"_colorArray":[1.0,0.5,0.0,1.0]})");

    store.Set("long", R"({"_colorArray":[1,0.5,0,1,7]})");
    for (const char* key : {"colour", "long"}) EXPECT_EQ(Prefs().Load<SerializedColor>(key).Value(), orange);
    EXPECT_EQ(Prefs().Load<SerializedColor>("missing").Value(), kClear);
}

TEST_F(PrefsServiceTest, AComponentKeepsItsRecordUnderItsOwnKey) {
    class Upgrader final : public Game::Components::ObjectRepository<Depot> {
        std::string RepoKey() const override { return Name(); }
        void Awake() override {
            Load();
            ++_repository.Level;
            Save();
        }
    };
    for (int visit = 0; visit < 3; ++visit) scene.Create("North").Add<Upgrader>();
    scene.Launch(container);
    EXPECT_EQ(Prefs().Load<Depot>("North").Level, 2);
}

}  // namespace
}  // namespace Services
