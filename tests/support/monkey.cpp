/*
 * Draws weighted random actions until the requested game time is over, while a watchdog looks for
 * faults. Journeys and waits take a predicate from FidgetFor, so fingers move and new touches land
 * inside whatever else is under way. Press fills one of two finger slots, MoveFingers turns the
 * slots into input events, and LiftFingers empties them and lets go of the stick. A restart reads
 * what must outlast it before the game goes down, compares it after loading, and adds the finished
 * run to the clock that Play measures by.
 */
#include "support/monkey.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/ui/button.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/balance_manager.h"
#include "foundation/services/i_prefs_service.h"
#include "foundation/services/on_its_way.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/parking.h"
#include "game/objects/player.h"
#include "hud/action_container.h"
#include "hud/object_button.h"
#include "support/newcomer.h"
#include "support/pastimes.h"
#include "support/scene_search.h"

using namespace Engine;
using Extensions::ArrayExtensions::RandomElement;
using Game::Controllers::IGameController;

namespace {

using Kind = PointerEvent::Kind;

using namespace Services::OnItsWayKeys;

/// `balances` and what the running counts, as stored, have still to add to them.
Watchdog::Balances WithWhatCountsOwe(GameSession& game, Watchdog::Balances balances) {
    using Common::Managers::OwedAmount;
    for (const OwedAmount& owed : game.Get<Game::IPrefsService>().Load<std::vector<OwedAmount>>(kBalanceCountsOwed)) {
        // Balances are held in the order cash, gems, then whatever other type is owed.
        const std::size_t index = owed.Type == Game::CollectionType::Cash  ? 0
                                  : owed.Type == Game::CollectionType::Gem ? 1
                                                                           : 2;
        // The sum stops at the limit of its type, so a huge amount owed can't wrap into a negative
        // balance.
        balances.at(index) = Extensions::NumberExtensions::SaturatingAdd(balances.at(index), owed.Amount);
    }
    return balances;
}

/// The autoplayer's tapping finger is one of the two, so that there is never a fourth.
constexpr int kFirstFinger = 1;
constexpr int kSmallestSide = 240, kLargestSide = 2400;
/// The mean times between two touches.
constexpr float kFranticSeconds = 0.1f, kBusySeconds = 0.6f, kCalmSeconds = 6;
constexpr float kLongestVisitSeconds = 20, kLongestPlaySeconds = 45;
constexpr float kPadSeconds = 2.3f, kGlanceSeconds = 0.3f;
/// How often another finger lands in the same frame.
constexpr float kSecondFingerShare = 0.2f;
constexpr int kNearPlaces = 4;

/// What a player would miss, if it were gone after a restart.
auto Possessions(GameSession& game) {
    // The order is fixed, because Restart compares the two arrays element by element. The added
    // one turns a level of -1 into 0 instead of a huge unsigned number.
    IGameController& town = game.Progress();
    return std::array{town.Cars().Items().size(), town.Drivers().Items().size(), town.DriverGarages().Items().size(),
                      static_cast<std::size_t>(town.HouseLevel().Value() + 1)};
}

/// Whether it floats over a car or a driver, or works the slot machine.
bool IsInTown(const ReachableButton& button) {
    return button.button->Object().GetInParents<Game::UI::ObjectButton>() || button.name == "SpinButton" ||
           button.name == "StopButton";
}

template <class T>
void AddPlacesOf(const Scene& scene, std::vector<Vec3>& places) {
    for (const T* each : AllActive<T>(scene)) places.push_back(each->Transform().Position());
}

}  // namespace

Monkey::Monkey(GameSession& game, std::uint64_t seed) : _game(game), _random(seed) {
    _watchdog.Watch();
}

// The end is checked between actions, so the last one may run past it. Now() counts across
// restarts, which keeps a reopened game from starting the time over.
void Monkey::Play(float seconds) {
    for (const double end = Now() + seconds; Now() < end;) DoSomething();
    LiftFingers();
    // Resize may have left another size behind. The frame after it runs with the usual size and no
    // finger down.
    _game.Get<Screen>().Resize(_game.options.runtime.screenSize);
    _game.StepFrames(1);
}

void Monkey::DoSomething() {
    struct Antic {
        void (Monkey::*act)();
        int weight;
    };
    // The weights add up to 100, so each is a chance in percent: PressInTown comes up about 25
    // times in 100, a kill once.
    constexpr Antic kAntics[] = {{&Monkey::Dither, 10},      {&Monkey::Hammer, 4},       {&Monkey::PushStick, 16},
                                 {&Monkey::Visit, 20},       {&Monkey::PlayAlong, 8},    {&Monkey::StartActivity, 3},
                                 {&Monkey::RunErrand, 5},    {&Monkey::PressInTown, 25}, {&Monkey::Resize, 2},
                                 {&Monkey::Stall, 2},        {&Monkey::Pause, 3},        {&Monkey::Reopen, 1},
                                 {&Monkey::KillAndReopen, 1}};
    // An action goes in as many times as its weight, so an even draw from the list is a weighted
    // draw of actions.
    std::vector<void (Monkey::*)()> tickets;
    for (const Antic& antic : kAntics) tickets.insert(tickets.end(), antic.weight, antic.act);
    (this->*RandomElement(tickets, _random))();
}

// The predicate does work as well as answer: each call moves the fingers and may press, so it has
// to be called once a frame. Its end is fixed here, not at the first call.
Autoplayer::Until Monkey::FidgetFor(float seconds, float calmSeconds) {
    return [this, end = Now() + seconds, calmSeconds] {
        MoveFingers();
        // Dividing by the frame's length keeps the mean interval whatever the frame rate: frames
        // of 0.02 s and a calm of 0.1 s give a chance of 0.2, a touch every fifth frame on
        // average.
        if (Chance(_game.frameSeconds / calmSeconds)) Fidget();
        return Now() >= end;
    };
}

void Monkey::FidgetOnTheSpot(float seconds, float calmSeconds) {
    _game.StepUntil(FidgetFor(seconds, calmSeconds), seconds);
}

void Monkey::Fidget() {
    // One touch is certain, and each further one has a chance of 0.2, which makes 1.25 on average.
    // Press drops those that find no free slot.
    do {
        Chance(0.75f) ? PressButton() : PressAnywhere();
    } while (Chance(kSecondFingerShare));
}

void Monkey::PressButton() {
    std::vector<ReachableButton> buttons = _game.Get<CanvasSystem>().ReachableButtons();
    // So many buttons lead to the shop that it would hardly ever get out.
    if (Chance(0.8f)) std::erase_if(buttons, [](const ReachableButton& each) { return each.name.starts_with("Add"); });
    // Nothing may be left after the filter, and a random element needs a list that isn't empty.
    if (!buttons.empty()) Press(RandomElement(buttons, _random).position);
}

void Monkey::PressAnywhere() {
    Press(PickPixel());
}

void Monkey::Press(Vec2 pixel) {
    // With both slots taken the touch is dropped, so a finger that is down is never pressed again
    // before it lifts.
    const auto free = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (free == _fingers.end()) return;
    // Four touches in five are short taps. The rest are long enough to count as holds, and most of
    // those drag: 300 pixels in 30 frames is 10 pixels a frame.
    const int frames = Chance(0.8f) ? _random.Range(0, 4) : _random.Range(5, 90);
    const bool drags = frames > 4 && Chance(0.7f);
    *free = Finger{pixel, drags ? (PickPixel() - pixel) / static_cast<float>(frames) : Vec2(0), frames};
    // The slot's index gives the finger its number, 1 or 2, and MoveFingers derives the same
    // number for the later events.
    _game.Get<Input>().Push({Kind::Down, kFirstFinger + static_cast<int>(free - _fingers.begin()), pixel});
}

void Monkey::MoveFingers() {
    for (int i = 0; i < std::ssize(_fingers); ++i) {
        std::optional<Finger>& finger = _fingers[i];
        if (!finger) continue;
        // The count is compared before it drops, so a finger with 2 frames left sends two moves
        // and then lifts, and one with 0 lifts at the first call.
        const bool lifts = finger->framesLeft-- == 0;
        finger->pixel += finger->pixelsPerFrame;
        _game.Get<Input>().Push({lifts ? Kind::Up : Kind::Move, kFirstFinger + i, finger->pixel});
        if (lifts) finger.reset();
    }
}

void Monkey::LiftFingers() {
    _game.ReleaseStick();
    _game.Get<Input>().ReleaseAll();
    // Slots left filled would make MoveFingers send moves for fingers that the input has already
    // released.
    _fingers = {};
}

void Monkey::Dither() {
    FidgetOnTheSpot(_random.Range(0.2f, 3.0f), kBusySeconds);
}

void Monkey::Hammer() {
    FidgetOnTheSpot(_random.Range(0.5f, 3.0f), kFranticSeconds);
}

void Monkey::PushStick() {
    // In the other cases the push meets whatever panel is open, and fingers already down stay
    // down.
    if (Chance(0.7f)) ClosePanel();
    // Turning the forward axis about the up axis keeps it level, so x and z carry the whole push.
    const Vec3 direction = AngleAxis(_random.Range(0.0f, 360.0f), kUp) * kForward * _random.Range(0.3f, 2.0f);
    _game.PushStick({direction.x, direction.z});
    FidgetOnTheSpot(_random.Range(0.1f, 5.0f), kCalmSeconds);
    // Half the time the stick stays pushed into the next action, until something calls
    // LiftFingers.
    if (Chance(0.5f)) _game.ReleaseStick();
}

void Monkey::Visit() {
    ClosePanel();
    const Vec3 place = PickPlace();
    const Autoplayer::Until isBored = FidgetFor(_random.Range(1.0f, kLongestVisitSeconds), kCalmSeconds);
    // The autoplayer expects to arrive the way it set out.
    const auto hasEnded = [&, wasInCar = _player.IsInCar()] { return isBored() || _player.IsInCar() != wasInCar; };
    _player.IsInCar() ? _player.DriveTo(place, hasEnded) : _player.WalkTo(place, hasEnded);
    // Time on the spot lets a pad react to the player. After it, 1.5 rounds of presses follow on
    // average.
    FidgetOnTheSpot(kPadSeconds, kCalmSeconds);
    while (Chance(0.6f)) PressInTown();
}

void Monkey::PlayAlong() {
    const IGameController& town = _game.Progress();
    // An activity can start only when none is on, so there is nothing to follow. Returning costs
    // no game time, and Play just draws again.
    if (town.CanStartActivity()) return;
    ClosePanel();
    const Autoplayer::Until isBored = FidgetFor(_random.Range(1.0f, kLongestPlaySeconds), kCalmSeconds);
    // Boredom is drawn below the limit given here, so it normally ends the play first.
    Newcomer(_player).PlayUntil([&] { return isBored() || town.CanStartActivity(); }, kLongestPlaySeconds);
}

void Monkey::ClosePanel() {
    // The stick and the random fingers are released before the taps, so that they don't interfere
    // with them.
    LiftFingers();
    for (const char* name : {"Continue", "Close"}) {
        if (_game.FindButton(name)) _game.Tap(name);
    }
}

void Monkey::PressInTown() {
    ClosePanel();
    std::vector<ReachableButton> buttons = _game.Get<CanvasSystem>().ReachableButtons();
    std::erase_if(buttons, [](const ReachableButton& button) { return !IsInTown(button); });
    if (buttons.empty()) return;
    do {
        // The positions were read before the first press, and no frame runs between presses, so
        // they still hold for a second finger, which may land on the same button.
        Press(RandomElement(buttons, _random).position);
    } while (Chance(kSecondFingerShare));
    FidgetOnTheSpot(kGlanceSeconds, kCalmSeconds);
}

void Monkey::StartActivity() {
    ClosePanel();
    // The answer is ignored, since a row that can't be started is as good a mistreatment as one
    // that can.
    Pastimes(_player).Start(RandomElement(std::array{"taxi", "race", "bonus"}, _random));
}

void Monkey::RunErrand() {
    IGameController& town = _game.Progress();
    // From inside a race's barriers or a maze, the autoplayer would search for a way for minutes.
    if (town.Cars().Items().empty() || town.IsRacing().Value() || town.BlockPlayerPositionSave()) return;
    ClosePanel();
    Errands errands(_player);
    // There must be an active garage in the scene, as the drawn element is used without a check.
    auto& garage = *RandomElement(AllActive<Game::Drivers::DriverGarage>(_game.Scene()), _random);
    // The cases go by what the garage lacks. With a driver picked and a car inside, it gets the
    // driver; owned but empty, it gets a car; otherwise a pad is used, its own or one near a
    // random place.
    if (_game.Get<Game::Objects::Player>().PickedDriver().Value() && garage.Car()) {
        errands.AssignDriver(garage);
    } else if (garage.IsOwned() && !garage.Car()) {
        errands.ParkIn(garage, *RandomElement(town.Cars().Items(), _random));
    } else if (Chance(0.5f)) {
        errands.UseGaragePad(garage);
    } else {
        errands.UsePad(*NearestTo(PickPlace(), AllActive<Game::UI::ActionContainer>(_game.Scene())));
    }
}

Vec3 Monkey::PickPlace() {
    std::vector<Vec3> places;
    AddPlacesOf<Game::Objects::DestinationArrow>(_game.Scene(), places);
    AddPlacesOf<Game::Drivers::DriverGarage>(_game.Scene(), places);
    // A driver heads for bays and the sell zone, a walker for pads, drivers and car doors. Arrows
    // and garages suit both.
    if (_player.IsInCar()) {
        AddPlacesOf<Game::Objects::Parking>(_game.Scene(), places);
        places.push_back(_game.Scene().Find("SellZone")->Transform().Position());
    } else {
        AddPlacesOf<Game::UI::ActionContainer>(_game.Scene(), places);
        IGameController& town = _game.Progress();
        for (const auto& driver : town.Drivers().Items()) places.push_back(driver->Transform().Position());
        for (const auto& car : town.Cars().Items()) places.push_back(car->CarComponents().ExitPoint().Position());
    }
    // Near places are likelier, or a walker would hardly ever arrive.
    std::ranges::sort(places, {}, [this](Vec3 place) { return _player.DistanceTo(place); });
    // The upper bound is exclusive, and the list must hold at least four places. Among 20, each of
    // the nearest four has a chance of 0.8 / 4 + 0.2 / 20 = 0.21, and each other one 0.01.
    return places[_random.Range(0, Chance(0.8f) ? kNearPlaces : static_cast<int>(places.size()))];
}

// On a window 1000 pixels wide, x lies between -20 and 1020. PressAnywhere uses this for touches
// and Press for the ends of drags.
Vec2 Monkey::PickPixel() {
    // A finger may slide off the window.
    return _game.Get<Screen>().Size() * Vec2{_random.Range(-0.02f, 1.02f), _random.Range(-0.02f, 1.02f)};
}

void Monkey::Resize() {
    // Braces evaluate from left to right, so the width is always drawn before the height and a
    // seed repeats the same sizes.
    const glm::ivec2 any{_random.Range(kSmallestSide, kLargestSide), _random.Range(kSmallestSide, kLargestSide)};
    _game.Get<Screen>().Resize(Chance(0.5f) ? any : _game.options.runtime.screenSize);
    Dither();
}

void Monkey::Stall() {
    // Frames of 0.5 s pass 3 s in 6 steps, those of 0.001 s in 3000. FidgetFor reads this value at
    // every call, so touches stay as frequent in game time.
    const float usual = std::exchange(_game.frameSeconds, _random.Range(0.001f, 0.5f));
    Dither();
    _game.frameSeconds = usual;
}

void Monkey::Pause() {
    LiftFingers();
    _game.App().Pause();
}

void Monkey::Reopen() {
    Restart(false);
}

void Monkey::KillAndReopen() {
    Restart(true);
}

void Monkey::Restart(bool killed) {
    // Before the introduction is complete, what is owned need not survive, so the comparison below
    // is skipped. This has to be read while the old run still exists.
    const bool savesAll = _game.Progress().IntroMissionsCompleted();
    const auto owned = Possessions(_game);
    // A kill leaves what was on its way to the next start: what the counts still owed at once, the rest soon after.
    const Watchdog::Balances balances =
        killed ? WithWhatCountsOwe(_game, _watchdog.CurrentBalances()) : _watchdog.CurrentBalances();
    // Rewards still queued are paid some time after loading, and the watchdog is told to expect
    // them.
    const bool paysLater = killed && (_game.Get<Game::IPrefsService>().HasKey(kRewardQueue) ||
                                      _game.Get<Game::IPrefsService>().HasKey(kSlotMachineWinnings));
    // Taken before the game goes down: 100 s of earlier runs and 40 s of this one make 140, to
    // which the next run's clock is added.
    _earlierRunsSeconds = Now();
    _fingers = {};
    killed ? _game.Kill() : _game.Close();
    _game.Load();
    // The reloaded game has to be watched anew before its balances are read below.
    _watchdog.Watch(paysLater);
    if (!savesAll) return;

    // Closing hands over the rewards that were still on their way.
    const auto isKept = [killed](auto before, auto after) { return killed ? after == before : after >= before; };
    // The elements are compared in pairs, earlier value first. Going from 3 cars to 4 passes after
    // a closing and fails after a kill.
    _watchdog.Expect(std::ranges::equal(owned, Possessions(_game), isKept), "what is owned outlasts a restart");
    _watchdog.Expect(std::ranges::equal(balances, _watchdog.CurrentBalances(), isKept), "balances outlast a restart");
}

double Monkey::Now() const {
    return _earlierRunsSeconds + _game.Now();
}
