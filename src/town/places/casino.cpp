/*
 * Turns slot_machine.json into a slot machine standing at the casino's site. BuildCasino reads the
 * symbols first, since ReadPayout translates the symbol names in each payout into positions in
 * that list, and the Machine gets both lists. Only after the symbols and payouts have been
 * accepted does it create the site, the bay and the cabinet, fit a reel at each of the model's
 * anchors, and hand everything to one Machine component. The lever's pull goes along as the player
 * for the spin's click.
 */
#include "town/places/casino.h"

#include <fmt/core.h>
#include <algorithm>

#include "activities/casino/machine.h"
#include "activities/casino/reel.h"
#include "engine/tween/feedback_player.h"
#include "engine/tween/tweener.h"
#include "game/components/disable_until_intro_completed.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/ground_marks.h"

namespace Town {
namespace {

using Game::Casino::Machine;
using Game::Casino::Reel;
using Game::Casino::Symbol;

// Payout rows must name exactly this many symbols, and the cabinet's model must have the anchors
// reel_0 to reel_2.
constexpr int kReelCount = 3;
constexpr float kWindowSize = 1.3f;
constexpr float kSymbolSize = 1.05f;
constexpr float kLeverSeconds = 0.45f;
constexpr float kLeverDegrees = -65;

// The clip belongs to the window, which is the strip's parent, so the opening stays put while the
// strip moves through it. The two symbols sit at heights 0 and 1.3 on the strip: the first fills
// the window and the second waits clipped above it. With the strip at its endY of -1.3, the second
// is at 1.3 - 1.3 = 0, just where the first one was.
Reel& BuildReel(GameObject& cabinet, const Model::Anchor& anchor) {
    GameObject& window = cabinet.AddChild("ReelWindow", anchor.position);
    window.Transform().SetLocalRotation(anchor.rotation);
    const SpriteRenderer::ClipWindow clip{&window.Transform(),
                                          {-kWindowSize / 2, -kWindowSize / 2, kWindowSize, kWindowSize}};

    GameObject& strip = window.AddChild("Reel");
    std::vector<Symbol*> symbols;
    for (const float height : {0.0f, kWindowSize}) {
        GameObject& place = strip.AddChild("Symbol", kUp * height);
        auto& picture = place.Add<SpriteRenderer>(SpriteRenderer::Setup{.size = Vec2(kSymbolSize), .clip = clip});
        symbols.push_back(&place.Add<Symbol>(picture));
    }
    return strip.Add<Reel>(Reel::Setup{.symbols = symbols, .visibleSymbols = {symbols.front()}, .endY = -kWindowSize});
}

// The cue holds references to the scene's tweens and to the lever, so both must outlive the
// player. The cabinet's model must have a part called "lever".
FeedbackPlayer& BuildLeverPull(GameObject& cabinet, const Workshop& workshop) {
    const auto pull = [&tweens = workshop.scene.Tweens(), &lever = cabinet.FindChild("lever")->Transform()] {
        // Ends a pull that is still running, so that two tweens never turn the lever at once.
        tweens.Kill(lever);
        // One loop takes 0.225 seconds to reach -65 degrees and the yoyo's second brings the lever
        // back, which together fill the player's 0.45 seconds.
        tweens
            .Progress(lever, kLeverSeconds / 2,
                      [&lever](float t) {
                          lever.SetLocalEulerAngles({kLeverDegrees * t, 0, 0});
                      })
            .SetLoops(2, LoopType::Yoyo);
    };
    return cabinet.Add<FeedbackPlayer>(kLeverSeconds,
                                       std::vector<FeedbackPlayer::Cue>{{0, pull}, {0, workshop.Sound("reel")}});
}

// The indices follow the order of `symbols`, which must therefore be that of the Machine's own
// list. A currency is read only beside an amount, and a row may have an amount, a car, both or
// neither.
Machine::PayoutData ReadPayout(const DataNode& row, std::span<const std::string_view> symbols, std::size_t carCount) {
    RefuseOtherFields(row, "payout", {"weight", "reels", "amount", "currency", "car"});
    Machine::PayoutData payout{.Weight = static_cast<int>(ReadAmount(row["weight"]))};
    for (const DataNode& symbol : row["reels"].Items()) payout.Indices.push_back(symbol.AsChoice(symbols));
    if (payout.Indices.size() != kReelCount) row["reels"].Fail("must name a symbol for each of the three reels");
    if (const auto amount = row.Find("amount")) {
        payout.Amount = ReadAmount(*amount);
        payout.CollectionType = ReadCurrency(row["currency"]);
    }
    if (const auto car = row.Find("car")) payout.CarIndex = car->AsIndex(carCount);
    return payout;
}

}  // namespace

void BuildCasino(const Workshop& workshop, const DataNode& casino, std::size_t carCount) {
    const DataNode slots = workshop.assets.Load("slot_machine.json");
    const auto symbolFields = slots["symbols"].Fields();
    std::vector<std::string_view> names;
    std::vector<Machine::SymbolData> symbols;
    // Names and symbols grow in the same pass, which keeps a name's position equal to its
    // symbol's. The names are only views, so the fields stay in a local while they are in use.
    for (const auto& [name, icon] : symbolFields) {
        names.push_back(name);
        symbols.push_back({workshop.theme.ReadIcon(icon)});
    }
    std::vector<Machine::PayoutData> payouts;
    for (const DataNode& row : slots["payouts"].Items()) payouts.push_back(ReadPayout(row, names, carCount));
    // Rows of weight 0 may stand beside weighted ones. An empty list fails here too, because
    // none_of holds for it.
    if (std::ranges::none_of(payouts, &Machine::PayoutData::Weight)) slots["payouts"].Fail("needs a weight above 0");

    GameObject& site = workshop.CreateAtSite("Casino", casino["site"]);
    BuildBay(site, workshop, casino["bay"]);
    GameObject& cabinet = ShowParts(site, workshop.models, "slot_machine", Solidity::Solid);
    cabinet.Transform().SetLocalPosition(ReadGround(casino["machine"]));
    std::vector<Reel*> reels;
    for (int i = 0; i < kReelCount; ++i) {
        reels.push_back(
            &BuildReel(cabinet, workshop.models.Model("slot_machine").AnchorNamed(fmt::format("reel_{}", i))));
    }

    // A new player could gamble away the price of their first car.
    GameObject& offer = site.AddChild("Offer", ReadGround(casino["pad"]));
    // Only the pad is built under the offer, so the cabinet and the bay do not depend on this
    // component.
    offer.Add<Game::Components::DisableUntilIntroCompleted>();
    const PadLook pad{.caption = casino["caption"].AsText(), .icon = "slots", .noPrice = true, .autoCharge = false};
    cabinet.Add<Machine>(
        Machine::Setup{.spinCollectionType = ReadCurrency(slots["currency"]),
                       .spinPrice = ReadAmount(slots["price"]),
                       .spinClickPlayer = &BuildLeverPull(cabinet, workshop),
                       .carPoint = site.AddChild("CarPoint", ReadGround(casino["prizeCar"])).Transform(),
                       .spinActionContainer = BuildPad(offer, workshop.theme, pad),
                       .symbols = std::move(symbols),
                       .reels = std::move(reels),
                       .payouts = std::move(payouts)});
}

}  // namespace Town
