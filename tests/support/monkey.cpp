#include "support/monkey.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "foundation/extensions/array_extensions.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "support/scene_search.h"

using namespace Engine;
using Extensions::ArrayExtensions::RandomElement;
using Game::Controllers::IGameController;

namespace {

using Kind = PointerEvent::Kind;

/// The autoplayer's tapping finger is one of the two, so that there is never a fourth.
constexpr int kFirstFinger = 1;
constexpr int kSmallestSide = 240, kLargestSide = 2400;
/// The mean times between two touches.
constexpr float kFranticSeconds = 0.1f, kBusySeconds = 0.6f, kCalmSeconds = 6;
constexpr float kLongestVisitSeconds = 20;
constexpr float kPadSeconds = 2.3f;
constexpr int kPlacesCompared = 6;

/// What a player would miss, if it were gone after a restart.
auto Possessions(GameSession& game) {
    IGameController& town = game.Get<IGameController>();
    return std::array{town.Cars().Items().size(), town.Drivers().Items().size(), town.DriverGarages().Items().size(),
                      static_cast<std::size_t>(town.HouseLevel().Value() + 1)};
}

template <class T>
void AddPlacesOf(const Scene& scene, std::vector<Vec3>& places) {
    for (const T* each : AllActive<T>(scene)) places.push_back(each->Transform().Position());
}

}  // namespace

Monkey::Monkey(GameSession& game, std::uint64_t seed) : _game(game), _random(seed) {
    _watchdog.Watch();
}

void Monkey::Play(float seconds) {
    for (const double end = Now() + seconds; Now() < end;) DoSomething();
    LiftFingers();
    _game.Get<Screen>().Resize(_game.options.runtime.screenSize);
    _game.StepFrames(1);
}

void Monkey::DoSomething() {
    struct Antic {
        void (Monkey::*act)();
        int weight;
    };
    constexpr Antic kAntics[] = {{&Monkey::Dither, 30},          {&Monkey::Hammer, 6}, {&Monkey::PushStick, 20},
                                 {&Monkey::Visit, 24},           {&Monkey::Resize, 3}, {&Monkey::Stall, 2},
                                 {&Monkey::ChangeTransport, 10}, {&Monkey::Pause, 3},  {&Monkey::Reopen, 1},
                                 {&Monkey::KillAndReopen, 1}};
    std::vector<void (Monkey::*)()> tickets;
    for (const Antic& antic : kAntics) tickets.insert(tickets.end(), antic.weight, antic.act);
    (this->*RandomElement(tickets, _random))();
}

Autoplayer::Until Monkey::FidgetFor(float seconds, float calmSeconds) {
    return [this, end = Now() + seconds, calmSeconds] {
        MoveFingers();
        if (Chance(_game.frameSeconds / calmSeconds)) Fidget();
        return Now() >= end;
    };
}

void Monkey::Fidget() {
    // Now and then two fingers land in the same frame.
    do {
        Chance(0.75f) ? PressButton() : PressAnywhere();
    } while (Chance(0.15f));
}

void Monkey::PressButton() {
    const std::vector<ReachableButton> buttons = _game.Get<CanvasSystem>().ReachableButtons();
    if (!buttons.empty()) Press(RandomElement(buttons, _random).position);
}

void Monkey::PressAnywhere() {
    Press(PickPixel());
}

void Monkey::Press(Vec2 pixel) {
    const auto free = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (free == _fingers.end()) return;
    const int frames = Chance(0.8f) ? _random.Range(0, 4) : _random.Range(5, 90);
    const bool drags = frames > 4 && Chance(0.7f);
    *free = Finger{pixel, drags ? (PickPixel() - pixel) / static_cast<float>(frames) : Vec2(0), frames};
    _game.Get<Input>().Push({Kind::Down, kFirstFinger + static_cast<int>(free - _fingers.begin()), pixel});
}

void Monkey::MoveFingers() {
    for (int i = 0; i < std::ssize(_fingers); ++i) {
        std::optional<Finger>& finger = _fingers[i];
        if (!finger) continue;
        const bool lifts = finger->framesLeft-- == 0;
        finger->pixel += finger->pixelsPerFrame;
        _game.Get<Input>().Push({lifts ? Kind::Up : Kind::Move, kFirstFinger + i, finger->pixel});
        if (lifts) finger.reset();
    }
}

void Monkey::LiftFingers() {
    _game.ReleaseStick();
    _game.Get<Input>().ReleaseAll();
    _fingers = {};
}

void Monkey::Dither() {
    const float seconds = _random.Range(0.2f, 3.0f);
    _game.StepUntil(FidgetFor(seconds, kBusySeconds), seconds);
}

void Monkey::Hammer() {
    const float seconds = _random.Range(0.5f, 3.0f);
    _game.StepUntil(FidgetFor(seconds, kFranticSeconds), seconds);
}

void Monkey::PushStick() {
    const Vec3 direction = AngleAxis(_random.Range(0.0f, 360.0f), kUp) * kForward * _random.Range(0.3f, 2.0f);
    _game.PushStick({direction.x, direction.z});
    const float seconds = _random.Range(0.1f, 5.0f);
    _game.StepUntil(FidgetFor(seconds, kCalmSeconds), seconds);
    if (Chance(0.5f)) _game.ReleaseStick();
}

void Monkey::Visit() {
    // An open panel would take the touches meant for the stick.
    LiftFingers();
    if (_game.FindButton("Close")) _game.Tap("Close");
    const Vec3 place = PickPlace();
    const Autoplayer::Until isBored = FidgetFor(_random.Range(1.0f, kLongestVisitSeconds), kCalmSeconds);
    // The autoplayer expects to arrive the way it set out.
    const auto hasEnded = [&, wasInCar = _player.IsInCar()] { return isBored() || _player.IsInCar() != wasInCar; };
    _player.IsInCar() ? _player.DriveTo(place, hasEnded) : _player.WalkTo(place, hasEnded);
    _game.StepUntil(FidgetFor(kPadSeconds, kCalmSeconds), kPadSeconds);
}

void Monkey::ChangeTransport() {
    const char* name = _player.IsInCar() ? "ExitCar" : "EnterCar";
    if (const auto button = _game.FindButton(name)) Press(button->position);
    Dither();
}

Vec3 Monkey::PickPlace() {
    std::vector<Vec3> places;
    AddPlacesOf<Game::Objects::DestinationArrow>(_game.Scene(), places);
    AddPlacesOf<Game::Drivers::DriverGarage>(_game.Scene(), places);
    if (_player.IsInCar()) {
        AddPlacesOf<Game::Objects::Parking>(_game.Scene(), places);
        places.push_back(_game.Scene().Find("SellZone")->Transform().Position());
    } else {
        AddPlacesOf<Game::UI::ActionContainer>(_game.Scene(), places);
        IGameController& town = _game.Get<IGameController>();
        for (const auto& driver : town.Drivers().Items()) places.push_back(driver->Transform().Position());
        for (const auto& car : town.Cars().Items()) places.push_back(car->CarComponents().ExitPoint().Position());
    }
    // Near places are likelier, or a walker would hardly ever arrive.
    Vec3 nearest = RandomElement(places, _random);
    for (int tries = _random.Range(0, kPlacesCompared); tries > 0; --tries) {
        const Vec3 other = RandomElement(places, _random);
        if (_player.DistanceTo(other) < _player.DistanceTo(nearest)) nearest = other;
    }
    return nearest;
}

Vec2 Monkey::PickPixel() {
    // A finger may slide off the window.
    return _game.Get<Screen>().Size() * Vec2{_random.Range(-0.02f, 1.02f), _random.Range(-0.02f, 1.02f)};
}

void Monkey::Resize() {
    const glm::ivec2 any{_random.Range(kSmallestSide, kLargestSide), _random.Range(kSmallestSide, kLargestSide)};
    _game.Get<Screen>().Resize(Chance(0.5f) ? any : _game.options.runtime.screenSize);
    Dither();
}

void Monkey::Stall() {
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
    const bool savesAll = _game.Get<IGameController>().IntroMissionsCompleted();
    const auto owned = Possessions(_game);
    const Watchdog::Balances balances = _watchdog.CurrentBalances();
    _earlierRunsSeconds = Now();
    _fingers = {};
    killed ? _game.Kill() : _game.Close();
    _game.Load();
    _watchdog.Watch();
    if (!savesAll) return;

    // Closing hands over the rewards that were still on their way.
    const auto isKept = [killed](auto before, auto after) { return killed ? after == before : after >= before; };
    _watchdog.Expect(std::ranges::equal(owned, Possessions(_game), isKept), "what is owned outlasts a restart");
    _watchdog.Expect(std::ranges::equal(balances, _watchdog.CurrentBalances(), isKept), "balances outlast a restart");
}

double Monkey::Now() const {
    return _earlierRunsSeconds + _game.Get<FrameTime>().Now();
}
