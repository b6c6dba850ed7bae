#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/drivers/driver_garage.h"
#include "activities/missions/bonus_mission.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/components/car_components.h"
#include "game/data/camera_ids.h"
#include "game/objects/car_buying_container.h"
#include "hud/action_container.h"
#include "hud/info_view.h"
#include "hud/object_button.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_object.h"
#include "support/game_fixture.h"
#include "support/scene_search.h"
#include "support/screen_rects.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

/// Long enough to reach full speed, and short enough to stay at home.
constexpr float kCrossingSeconds = 1.5f;
/// What a rounded edge or the reach of a thumb may stick out by, in the canvas's units.
constexpr float kSlack = 4;
/// In the driving school's yard, south of its desks.
constexpr Engine::Vec3 kBeforeTheSchool{-160, 0, 16};

/// Whether a widget is drawn: it, its object and every canvas above it are on, and nothing above it fades it out.
bool IsDrawn(const Engine::Graphic& graphic) {
    if (!graphic.Enabled() || !graphic.Object().IsActive() || graphic.Alpha() <= 0) return false;
    for (const Engine::GameObject* above = &graphic.Object(); above; above = above->Parent()) {
        if (const auto* canvas = above->Get<Engine::Canvas>(); canvas && !canvas->Enabled()) return false;
        if (const auto* group = above->Get<Engine::CanvasGroup>(); group && group->Alpha() <= 0) return false;
    }
    return true;
}

/// The names from the root down, to tell the reader which widget it is.
std::string PathOf(const Engine::GameObject& object) {
    const Engine::GameObject* parent = object.Parent();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

Rect RectAround(const std::vector<Engine::Vec3>& pixels) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Engine::Vec3 pixel : pixels) {
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// What of the town the camera shows, in pixels.
Rect PixelsSeenBy(const Engine::Camera& camera, const Engine::Bounds& box) {
    std::vector<Engine::Vec3> pixels;
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        pixels.push_back(camera.WorldToScreen(glm::mix(box.min, box.max, pick)));
    }
    return RectAround(pixels);
}

Rect PixelsSeenBy(const Engine::Camera& camera, const Engine::RectTransform& worldWidget) {
    std::vector<Engine::Vec3> pixels;
    for (const Engine::Vec3 corner : worldWidget.WorldCorners()) pixels.push_back(camera.WorldToScreen(corner));
    return RectAround(pixels);
}

Engine::Bounds BoundsOf(const Engine::GameObject& object) {
    Engine::Bounds bounds;
    for (const auto* renderer : object.GetAllInChildren<Engine::MeshRenderer>(Engine::Search::ActiveOnly)) {
        bounds.Include(renderer->WorldBounds().min);
        bounds.Include(renderer->WorldBounds().max);
    }
    return bounds;
}

class ScreenFit : public GameFixture {
protected:
    bool IsOnScreen(const Rect& pixels) const {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        const float slack = kSlack * std::min(screen.x, screen.y) / Engine::Canvas::kShorterSide;
        return pixels.x >= -slack && pixels.y >= -slack && pixels.x + pixels.width <= screen.x + slack &&
               pixels.y + pixels.height <= screen.y + slack;
    }

    /// Everything drawn on the screen lies wholly on it, but for what a list's window cuts off.
    void ExpectEverythingDrawnFits(const std::string& where) {
        for (const Engine::Graphic* graphic : AllActive<Engine::Graphic>(Scene())) {
            if (!IsOnScreenCanvas(graphic->Object()) || !IsDrawn(*graphic)) continue;
            const Rect shown = ShownPixelsOf(graphic->RectTransform());
            if (shown.width > 0 && shown.height > 0) {
                EXPECT_TRUE(IsOnScreen(shown)) << where << ": " << PathOf(graphic->Object()) << " runs off the screen";
            }
        }
    }

    /// Every button that a thumb can reach lies wholly on the screen, and no two of them cover each other.
    void ExpectEveryButtonFits(const std::string& where) {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        const float slack = kSlack * std::min(screen.x, screen.y) / Engine::Canvas::kShorterSide;
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Engine::ReachableButton& reachable : Get<Engine::CanvasSystem>().ReachableButtons()) {
            if (!IsOnScreenCanvas(reachable.button->Object())) continue;
            const Rect pixels = ShownPixelsOf(reachable.button->RectTransform());
            const std::string name = where + ": " + reachable.name;
            EXPECT_TRUE(IsOnScreen(pixels)) << name << " reaches past the screen";
            for (const auto& [other, otherPixels] : shown) {
                const Rect both = Overlap(pixels, otherPixels);
                EXPECT_TRUE(both.width <= slack || both.height <= slack) << name << " covers " << other;
            }
            shown.emplace_back(name, pixels);
        }
        EXPECT_FALSE(shown.empty()) << where;
    }

    /// What lies over the town: the balances, every button, and on a phone on its side the hint, which joins the
    /// balances there. Upright, the hint floats lower down for a moment, over whatever is ahead.
    std::vector<std::pair<std::string, Rect>> Covers() const {
        std::vector<std::pair<std::string, Rect>> covers;
        for (const char* pill : {"CashBalance", "CoinBalance", "GemBalance"}) {
            covers.emplace_back(pill, PixelsOf(*Scene().Find(pill)->Get<Engine::RectTransform>()));
        }
        if (options.runtime.screenSize.x > options.runtime.screenSize.y) {
            covers.emplace_back("the hint", PixelsOf(*Get<Game::UI::InfoView>().Object().Get<Engine::RectTransform>()));
        }
        for (const Engine::ReachableButton& reachable : Get<Engine::CanvasSystem>().ReachableButtons()) {
            if (IsOnScreenCanvas(reachable.button->Object())) {
                covers.emplace_back(reachable.name, ShownPixelsOf(reachable.button->RectTransform()));
            }
        }
        return covers;
    }

    /// The thing lies wholly on the screen, and nothing of the HUD covers it.
    void ExpectInClearView(const Rect& thing, const std::string& name) const {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        EXPECT_TRUE(thing.x >= 0 && thing.y >= 0 && thing.x + thing.width <= screen.x &&
                    thing.y + thing.height <= screen.y)
            << name << " is cut by the screen's edge: " << thing.x << ".." << thing.x + thing.width << " x " << thing.y
            << ".." << thing.y + thing.height;
        for (const auto& [cover, pixels] : Covers()) {
            const Rect both = Overlap(thing, pixels);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << name << " lies under " << cover;
        }
    }

    /// Every button shown over the town lies wholly on the screen, no bar of the HUD covers it, and neither does
    /// another such button.
    void ExpectEveryWorldButtonInClearView(const std::string& where) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto* button : AllActive<Game::UI::ObjectButton>(Scene())) {
            if (!button->IsShown()) continue;
            const Rect pixels = PixelsSeenBy(MainCamera(), button->Button().RectTransform());
            const std::string name = where + ", " + PathOf(button->Object());
            ExpectInClearView(pixels, name);
            for (const auto& [other, otherPixels] : shown) {
                const Rect both = Overlap(pixels, otherPixels);
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << name << " covers " << other;
            }
            shown.emplace_back(name, pixels);
        }
    }

    /// Holds the stick one way for a while, checking every frame.
    void Go(Vec2 way, float seconds, const std::string& where) {
        StepUntil(
            [&] {
                PushStick(way);
                ExpectEveryWorldButtonInClearView(where);
                return false;
            },
            seconds);
        ReleaseStick();
    }

    /// What of the town a pad takes up on the screen: its face, and the price and caption that it shows.
    Rect PixelsOfPad(const Game::UI::ActionContainer& pad) const {
        const Engine::GameObject& face = *pad.Object().FindChild("Face");
        std::vector<Engine::Vec3> pixels;
        const auto add = [&](const Engine::RectTransform& rect) {
            for (const Engine::Vec3 corner : rect.WorldCorners()) pixels.push_back(MainCamera().WorldToScreen(corner));
        };
        add(*face.Get<Engine::RectTransform>());
        for (const auto* label : face.GetAllInChildren<Engine::Label>(Engine::Search::ActiveOnly)) {
            if (!label->Text().empty()) add(label->RectTransform());
        }
        return RectAround(pixels);
    }

    static std::string SizeOf(glm::ivec2 phone) { return std::to_string(phone.x) + " x " + std::to_string(phone.y); }
    const Engine::Camera& MainCamera() const { return App().Services().Resolve<Engine::Camera>(Game::CameraIds::Main); }
};

TEST_F(ScreenFit, EveryPanelFitsEveryPhoneUprightAndOnItsSide) {
    const struct {
        const char* opener;
        std::vector<const char*> tabs;
    } panels[] = {
        {"MissionsButton", {}},       {"ShopButton", {}},
        {"SkillsButton", {}},         {"CollectionButton", {"Drivers", "Finds"}},
        {"RunningRewardsButton", {}}, {"DrivingRewardsButton", {}},
        {"SettingsButton", {}},
    };
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        SavedGame save = SavedGame::AfterIntro();
        save.money = 250'000;
        Start(save);
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        ExpectEveryButtonFits(size + ", the town");
        for (const auto& panel : panels) {
            ASSERT_TRUE(Tap(panel.opener)) << size << ", " << panel.opener;
            StepSeconds(1);
            ExpectEveryButtonFits(size + ", " + panel.opener);
            ExpectEverythingDrawnFits(size + ", " + panel.opener);
            for (const char* tab : panel.tabs) {
                ASSERT_TRUE(Tap(tab)) << size << ", " << tab;
                StepSeconds(1);
                ExpectEveryButtonFits(size + ", " + panel.opener + ", " + tab);
                ExpectEverythingDrawnFits(size + ", " + panel.opener + ", " + tab);
            }
            ASSERT_TRUE(Tap("Close")) << size << ", " << panel.opener;
            StepSeconds(1);
        }
        Close();
    }
}

TEST_F(ScreenFit, EveryCollectionRowShowsWholeOnAnUprightPhone) {
    for (const glm::ivec2 phone : kPhones) {
        if (phone.x > phone.y) continue;
        options.runtime.screenSize = phone;
        Start(SavedGame::AfterIntro());
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        ASSERT_TRUE(Tap("CollectionButton")) << size;
        for (const char* tab : {"Cars", "Drivers", "Finds"}) {
            ASSERT_TRUE(Tap(tab)) << size << ", " << tab;
            StepSeconds(1);
            const auto rows = AllActive<Game::Collection::CollectionItem>(Scene());
            EXPECT_FALSE(rows.empty()) << size << ", " << tab;
            for (const auto* row : rows) {
                const Engine::RectTransform& rect = Engine::RectTransform::Of(row->Object());
                EXPECT_NEAR(ShownPixelsOf(rect).height, PixelsOf(rect).height, 1)
                    << size << ", " << tab << ": " << row->Config().Title << " is cut off";
            }
        }
        Close();
    }
}

TEST_F(ScreenFit, TheShowroomARaceAndItsResultFitEveryPhone) {
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        SavedGame save = SavedGame::AfterIntro();
        save.money = 250'000;
        Start(save);
        ASSERT_TRUE(player.UsePad(PadOf("Metro Cab Stand"))) << size;
        ExpectEveryButtonFits(size + ", the showroom");
        ASSERT_TRUE(Tap("Mall")) << size;
        ASSERT_TRUE(player.GetIn()) << size;

        ASSERT_TRUE(pastimes.Start("race")) << size;
        ExpectEveryButtonFits(size + ", the race");
        ASSERT_TRUE(pastimes.DriveTheCourse()) << size;
        ASSERT_TRUE(StepUntil([this] { return Offers("Continue"); }, 5)) << size;
        StepSeconds(1);
        ExpectEveryButtonFits(size + ", the race's result");
        Close();
    }
}

TEST_F(ScreenFit, TheFirstViewShowsEveryCarOfTheMallWholeWithItsName) {
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        Start();
        const std::vector<Game::Objects::CarBuyingContainer*> stands =
            AllActive<Game::Objects::CarBuyingContainer>(Scene());
        ASSERT_EQ(stands.size(), 6u);
        for (const Game::Objects::CarBuyingContainer* stand : stands) {
            const std::string car = stand->Car().Object().Name();
            ExpectInClearView(PixelsSeenBy(MainCamera(), BoundsOf(stand->Car().Object())), SizeOf(phone) + ", " + car);
            for (const auto* label : stand->Object().GetAllInChildren<Engine::Label>()) {
                if (label->Text() != car) continue;
                ExpectInClearView(PixelsSeenBy(MainCamera(), label->RectTransform()),
                                  SizeOf(phone) + ", the name of " + car);
            }
        }
        Close();
    }
}

TEST_F(ScreenFit, TheFirstCoinFieldLiesWhollyInClearView) {
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        Start(SavedGame::AfterIntro());
        const Game::Missions::BonusMission& field = *Progress().NextBonusMission();
        ASSERT_TRUE(pastimes.Start("bonus")) << SizeOf(phone);
        StepSeconds(1);
        const auto coins = field.Object().GetAllInChildren<Game::Collection::CollectionObject>();
        ASSERT_FALSE(coins.empty());
        for (const auto* coin : coins) {
            const Engine::Vec3 at = coin->Transform().Position();
            ExpectInClearView(PixelsSeenBy(MainCamera(), BoundsOf(coin->Object())),
                              SizeOf(phone) + ", the coin at " + std::to_string(at.x) + ", " + std::to_string(at.z));
        }
        Close();
    }
}

TEST_F(ScreenFit, TheButtonsOverCarsAndDriversStayWholeInClearViewOnEveryPhone) {
    // Where the next driver sent home would stand.
    const Engine::Vec3 kBesideRae = Spots::kFirstHomeDriverPoint - Engine::kRight * 3.0f;
    // The camera looks ahead of a moving car, so a fast one driven west into the yard comes to rest right of the
    // middle of the screen, with the button beside it towards the edge. The other ways try each side in turn, and a
    // stick held still lets the car and the camera settle.
    const Vec2 ways[] = {{-1, 0}, {0, 0}, {1, 0}, {0, 1}, {0, -1}, {0, 0}};
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        Start(SavedGame::AfterIntro()
                  .WithDriver(0, "Rookie Rae", Spots::kFirstHomeDriverPoint)
                  .WithDriver(1, "Cabbie Cole", kBesideRae)
                  .WithCar(4, "Vista Coupe", Spots::kHomeYard + Engine::kRight * 30.0f, 270)
                  .SittingInCar());
        ASSERT_TRUE(player.Car()->CarComponents().ExitButton().IsShown()) << SizeOf(phone);
        for (const Vec2 way : ways) Go(way, kCrossingSeconds, SizeOf(phone) + ", driving across the yard");
        ASSERT_TRUE(player.GetOut()) << SizeOf(phone) << Whereabouts();
        StepSeconds(1);
        ExpectEveryWorldButtonInClearView(SizeOf(phone) + ", beside the car");

        ASSERT_TRUE(player.WalkTo(PlaceOf(HiredDriver()), [this] { return Offers("TakeDriver"); })) << SizeOf(phone);
        ExpectEveryWorldButtonInClearView(SizeOf(phone) + ", by the driver");
        ASSERT_TRUE(player.WalkTo(glm::mix(PlaceOf(HiredDriver()), kBesideRae, 0.5f) + Engine::kForward * 1.5f));
        ASSERT_TRUE(HiredDriver(0).TakeButton().IsShown() && HiredDriver(1).TakeButton().IsShown()) << SizeOf(phone);
        ExpectEveryWorldButtonInClearView(SizeOf(phone) + ", between two drivers");
        ASSERT_TRUE(Tap("TakeDriver")) << SizeOf(phone);
        for (const Vec2 way : ways) Go(way, kCrossingSeconds, SizeOf(phone) + ", walking with the driver");
        Close();
    }
}

TEST_F(ScreenFit, TheDrivePadThatAssigningADriverBringsOutLiesInClearView) {
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        Start(Staffed());
        // Taking the driver away clears the garage, and Assign is then offered where the player gets out in it.
        ASSERT_TRUE(player.WalkTo(PlaceOf(HiredDriver()), [this] { return Offers("TakeDriver"); })) << SizeOf(phone);
        ASSERT_TRUE(Tap("TakeDriver")) << SizeOf(phone);
        ASSERT_TRUE(player.WalkTo(Spots::kBeforeGarageA) && player.WalkTo(Garage().PlayerExitPoint().Position()))
            << SizeOf(phone) << Whereabouts();
        ASSERT_TRUE(Tap("Assign")) << SizeOf(phone);
        StepSeconds(1);
        const auto& drive =
            *Garage().Object().FindChild("Pads")->FindChild("InfoPad")->Get<Game::UI::ActionContainer>();
        ASSERT_TRUE(drive.Object().IsActive()) << SizeOf(phone);
        ExpectInClearView(PixelsOfPad(drive), SizeOf(phone) + ", the Drive pad");
        Close();
    }
}

TEST_F(ScreenFit, WordsInTheTownTakeTheSameShareOfTheShorterSideUprightAndOnItsSide) {
    // The wide view takes in more of the town across the shorter side, so there the words are drawn larger. Each
    // word is read from in front of its pad, and set against the same word on the narrowest upright phone.
    constexpr float kLeeway = 0.1f;
    std::map<std::string, float> narrowest;
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        const float shorter = float(std::min(phone.x, phone.y));
        // Beside the price, the words that end as given, on the pad or on what it stands for.
        const auto readBy = [&](const Game::UI::ActionContainer& pad, const std::vector<std::string>& words,
                                const Engine::GameObject* around = nullptr) {
            ASSERT_TRUE(player.WalkTo(pad.Object().Transform().Position() - Engine::kForward * 2.5f))
                << SizeOf(phone) << Whereabouts();
            StepSeconds(1);
            std::vector<const Engine::Label*> labels{&pad.PriceText()};
            for (const auto* label : (around ? *around : pad.Object()).GetAllInChildren<Engine::Label>()) {
                const auto ends = [&](const std::string& word) { return label->Text().ends_with(word); };
                if (std::ranges::any_of(words, ends)) labels.push_back(label);
            }
            ASSERT_EQ(labels.size(), words.size() + 1) << SizeOf(phone) << ", " << PathOf(pad.Object());
            for (const Engine::Label* label : labels) {
                const std::string word = PathOf(label->Object()) + " " + label->Text();
                const float share = PixelsSeenBy(MainCamera(), label->RectTransform()).height / shorter;
                const auto [first, isNew] = narrowest.emplace(word, share);
                EXPECT_NEAR(share / first->second, 1, kLeeway) << SizeOf(phone) << ", " << word << ": " << share;
            }
        };
        Start(Staffed());
        // A car's price, name and speed at the mall, whose stands stand in rows; the Drive pad's takings, its caption
        // and the lap sign over it; the house's price and caption.
        readBy(PadOf("Pip Hatch Stand"), {"Pip Hatch", "km/h"}, Scene().Find("Pip Hatch Stand"));
        readBy(PadOf("InfoPad"), {"Drive", "/Lap"});
        readBy(PadOf("HouseFront"), {"Build"});
        Close();
        // A driver's price, name and earnings at the school, whose desks stand side by side.
        SavedGame atSchool = Staffed();
        Start(atSchool.StandingAt(kBeforeTheSchool));
        const Engine::GameObject& desk = *Scene().Find("Trucker Tess Desk");
        readBy(*desk.GetInChildren<Game::UI::ActionContainer>(), {"Tess", "/LAP"}, &desk);
        Close();
    }
}

TEST_F(ScreenFit, ThePadsBesideThePlayerLieInClearViewOnEveryPhone) {
    // Pads that stand side by side, or one behind another, each with a way up to it from the front and, where there is
    // room, from behind, and the garages that the player gets out in. Upright only the pad that the player stands by
    // must show whole, as its neighbours lie past the sides; on a phone on its side every pad within reach must.
    constexpr float kBeside = 3;
    constexpr float kWithinReach = 16;
    // A car, a machine or a desk stands behind those of the mall, the casino and the school.
    const struct {
        const char* site;
        SavedGame save;
        bool fromBehind;
    } sites[] = {
        {"Garages", Staffed().WithGarage("Garage B"), true},
        {"CarMall", SavedGame::AfterIntro(), false},
        {"Park", SavedGame::AfterIntro(), true},
        {"RacingHall", SavedGame::AfterIntro(), true},
        {"Casino", SavedGame::AfterIntro(), false},
        {"School", SavedGame::AfterIntro(), false},
    };
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        const bool isWide = phone.x > phone.y;
        for (const auto& [site, save, fromBehind] : sites) {
            Start(save);
            std::vector<std::pair<std::string, Engine::Vec3>> places;
            const auto addWaysUp = [&](const Engine::GameObject& pad) {
                const Engine::Vec3 at = pad.Transform().Position();
                places.emplace_back("in front of " + PathOf(pad), at - Engine::kForward * 2.5f);
                if (fromBehind) places.emplace_back("behind " + PathOf(pad), at + Engine::kForward * 2.5f);
            };
            if (std::string_view(site) == "Garages") {
                // Whether or not a garage shows a pad, the way out of it and past the next one leads by them.
                for (const auto* garage : AllActive<Game::Drivers::DriverGarage>(Scene())) {
                    addWaysUp(*garage->Object().FindChild("Pads"));
                    if (garage->IsOwned())
                        places.emplace_back("in " + garage->Object().Name(), garage->PlayerExitPoint().Position());
                }
            } else {
                for (const auto* pad :
                     Scene().Find(site)->GetAllInChildren<Game::UI::ActionContainer>(Engine::Search::ActiveOnly)) {
                    addWaysUp(pad->Object());
                }
            }
            Close();
            ASSERT_FALSE(places.empty()) << site;
            for (const auto& [where, at] : places) {
                SavedGame standing = save;
                Start(standing.StandingAt(at));
                StepSeconds(1);
                ASSERT_LT(glm::distance(Position(), at), 1) << SizeOf(phone) << ", " << where << Whereabouts();
                for (const auto* pad : AllActive<Game::UI::ActionContainer>(Scene())) {
                    const Engine::Vec3 offset = pad->Object().Transform().Position() - Position();
                    const float away = glm::length(Vec2(offset.x, offset.z));
                    if (away <= kBeside || (isWide && away <= kWithinReach)) {
                        ExpectInClearView(PixelsOfPad(*pad),
                                          SizeOf(phone) + ", " + where + ": " + PathOf(*pad->Object().Parent()));
                    }
                }
                Close();
            }
        }
    }
}

}  // namespace
