/*
 * Owns one running game and gives a test the hands and eyes of a player. Load builds the
 * application from `options`, the Step methods advance it, and touches are queued as pointer
 * events for the frames that follow. A game must be loaded before anything reads, steps or touches
 * it, and Kill ends it while the save folder and the options stay for the next start. Buttons are
 * found through the canvas system's list of what a touch can reach, so a covered or hidden one
 * counts as absent.
 */
#include "support/game_session.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/services/i_prefs_service.h"
#include "game/components/joystick.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/arrow_view.h"
#include "support/snapshots.h"
#include "town/scenery/layout.h"

using namespace Engine;

namespace {

using Kind = PointerEvent::Kind;

// The stick and the taps use different fingers, so the player can tap while still steering.
constexpr int kStickFinger = 0;
constexpr int kTapFinger = 1;
/// By then the garages that were driving have set out again, at random moments, and the first words are up.
constexpr float kSettleSeconds = 2.2f;
constexpr float kButtonPatienceSeconds = 1.5f;
constexpr int kDragFrames = 10;

}  // namespace

GameSession::GameSession() {
    options.saveFolder = saveFolder.Path();
    options.headless = true;
    if (const auto screen = Snapshots::ScreenFromEnvironment()) options.runtime.screenSize = *screen;
}

// Defined here, where Snapshots is a complete type, as the unique_ptr needs in order to delete it.
GameSession::~GameSession() = default;

void GameSession::Start() {
    Load();
    StepSeconds(kSettleSeconds);
}

void GameSession::Start(const SavedGame& save) {
    WriteSave(save);
    Start();
}

void GameSession::Load() {
    // A stick held in the last run means nothing to a new game, so it is forgotten without a lift.
    _stickCentre.reset();
    _snapshots.reset();
    _app = std::make_unique<App::Application>(options);
    _snapshots = Snapshots::FromEnvironment();
}

void GameSession::Load(const SavedGame& save) {
    WriteSave(save);
    Load();
}

void GameSession::WriteSave(const SavedGame& save) const {
    saveFolder.Write(kSaveFile, save.ToJson());
}

void GameSession::Close() {
    _app->Close();
    Kill();
}

void GameSession::Kill() {
    // The store and the clock belong to the application, so both are used before it is reset.
    Get<PreferenceStore>().Flush();
    // The calendar goes on where this run left it.
    options.clockShift += Get<FrameTime>().Now(Clock::Real);
    _snapshots.reset();
    _app.reset();
}

void GameSession::Restart() {
    Close();
    Start();
}

Game::Controllers::IGameController& GameSession::Progress() const {
    return Get<Game::Controllers::IGameController>();
}

Game::Controllers::IPlayerStateController& GameSession::State() const {
    return Get<Game::Controllers::IPlayerStateController>();
}

Game::Objects::Player& GameSession::Player() const {
    return Get<Game::Objects::Player>();
}

double GameSession::Now() const {
    return Get<FrameTime>().Now();
}

std::string GameSession::StoredText(std::string_view key) const {
    return Get<PreferenceStore>().GetString(key);
}

Game::Data::GameRepository GameSession::StoredRecord() const {
    return Get<Game::IPrefsService>().Load<Game::Data::GameRepository>(kGameKey);
}

std::int64_t GameSession::Balance(Game::CollectionType currency) const {
    return Get<Game::IBalanceManager>().GetBalance(currency)->Value();
}

Vec3 GameSession::Position() const {
    return (State().IsInCar() ? State().CurrentCar()->Transform() : Player().Transform()).Position();
}

const Game::Objects::DestinationArrow* GameSession::Goal() const {
    return Get<Game::UI::ArrowView>().Destination();
}

Vec3 GameSession::Site(std::string_view name) const {
    return Get<Town::Layout>().Site(name);
}

void GameSession::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        _app->Runtime().Frame(frameSeconds);
        if (_snapshots) _snapshots->AfterFrame(*this);
    }
}

void GameSession::StepSeconds(float seconds) {
    // Rounded, because 1/60 is not exact in a float and cutting off could lose a frame: 2.2
    // seconds make 132 frames.
    StepFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

// The condition is tested before the first frame and again after the last. At 60 frames a second,
// 1.5 seconds allow 90 frames and 91 tests, and a condition that already holds costs no frame.
bool GameSession::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        StepFrames(1);
    }
    return true;
}

std::optional<ReachableButton> GameSession::FindButton(std::string_view name) const {
    return FindButtonIf([name](const ReachableButton& button) { return button.name == name; });
}

std::optional<ReachableButton> GameSession::FindButtonIf(const ButtonTest& isWanted) const {
    for (ReachableButton& button : Get<CanvasSystem>().ReachableButtons()) {
        if (isWanted(button)) return std::move(button);
    }
    return std::nullopt;
}

bool GameSession::Offers(const Button& button) const {
    return FindButtonIf([&button](const ReachableButton& each) { return each.button == &button; }).has_value();
}

bool GameSession::Shows(std::string_view text) const {
    const auto contains = [text](const std::string& label) { return label.find(text) != std::string::npos; };
    return std::ranges::any_of(Get<CanvasSystem>().VisibleLabels(), contains);
}

bool GameSession::Tap(std::string_view name) {
    return TapIf([name](const ReachableButton& button) { return button.name == name; });
}

bool GameSession::Tap(const Button& button) {
    return TapIf([&button](const ReachableButton& each) { return each.button == &button; });
}

bool GameSession::TapIf(const ButtonTest& isWanted) {
    std::optional<ReachableButton> button;
    const auto isAtRest = [&] {
        // Keeps the last sighting and compares it with the new one, a frame later. The first test
        // has nothing to compare, so at least one frame runs. A button at x 300, 320 and then 321
        // counts as at rest on the third test.
        const std::optional<ReachableButton> before = std::exchange(button, FindButtonIf(isWanted));
        return before && button && glm::distance(before->position, button->position) < 2;
    };
    StepUntil(isAtRest, kButtonPatienceSeconds);
    // A button that is still moving when patience runs out is tapped where it was last seen. Only
    // one that is absent at the last test gives false.
    if (button) TapAt(button->position);
    return button.has_value();
}

// Both events are queued before a frame runs, so the touch has no length in game time.
void GameSession::TapAt(Vec2 pixel) {
    Touch(Kind::Down, kTapFinger, pixel);
    Touch(Kind::Up, kTapFinger, pixel);
    StepFrames(framesPerTap);
}

void GameSession::Drag(Vec2 from, Vec2 to) {
    Touch(Kind::Down, kTapFinger, from);
    // Eleven moves, from the start to the end inclusive, one per frame. With the ten frames of
    // holding still and the one after the lift, a drag takes 22 frames.
    for (int frame = 0; frame <= kDragFrames; ++frame) {
        Touch(Kind::Move, kTapFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        StepFrames(1);
    }
    // Held still before lifting, so that a list does not fly on.
    StepFrames(kDragFrames);
    Touch(Kind::Up, kTapFinger, to);
    StepFrames(1);
}

// Only the first push puts the finger down; later ones slide it, so the direction can change
// without letting go. On a screen of 1000 by 2000 the centre is (180, 540), and with a radius of
// 100 a full push north moves the finger to (180, 640).
void GameSession::PushStick(Vec2 direction) {
    if (!_stickCentre) {
        // Low and to one side, where no button of the town or the HUD lies.
        _stickCentre = Get<Screen>().Size() * Vec2(0.18f, 0.27f);
        Touch(Kind::Down, kStickFinger, *_stickCentre);
    }
    Touch(Kind::Move, kStickFinger, *_stickCentre + direction * Get<Joystick>().RadiusInPixels());
}

void GameSession::ReleaseStick() {
    // Clearing the centre makes a second release do nothing, and lets the next push put the finger
    // down again.
    if (_stickCentre) Touch(Kind::Up, kStickFinger, *std::exchange(_stickCentre, std::nullopt));
}

void GameSession::Push(Vec2 direction, float seconds) {
    PushStick(direction);
    StepSeconds(seconds);
    ReleaseStick();
    // Releasing only queues the lift, so frames must run for the game to notice it.
    StepFrames(2);
}

void GameSession::Touch(Kind kind, int finger, Vec2 pixel) {
    _app->Runtime().Input().Push({kind, finger, pixel});
}
