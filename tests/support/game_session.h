#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_system.h"
#include "game/forward.h"
#include "support/saved_game.h"
#include "support/temp_folder.h"

class Snapshots;

/// The real game without a window, on a save folder of its own: stepped frame by frame, and touched like a phone.
class GameSession {
public:
    GameSession();
    ~GameSession();

    /// Starts on whatever the folder holds, and waits until the town has settled.
    void Start();
    void Start(const SavedGame& save);
    /// Starts without running a single frame.
    void Load();
    void Load(const SavedGame& save);
    /// Replaces the folder's save. The game must not be running.
    void WriteSave(const SavedGame& save) const;
    void Close();
    /// Ends the game with none of its closing work, once what it has stored has reached the disk. For a kill that
    /// waits for nothing, see RunAndKill.
    void Kill();
    void Restart();

    App::Application& App() const { return *_app; }
    Engine::Scene& Scene() const { return _app->Runtime().Scene(); }
    /// Anything that the town's container can resolve.
    template <class T>
    T& Get() const {
        return _app->Services().Resolve<T>();
    }
    /// The T at or below the object of that name.
    template <class T>
    T& Find(std::string_view name) const {
        return *Scene().Find(name)->GetInChildren<T>();
    }
    Game::Controllers::IGameController& Progress() const;
    Game::Controllers::IPlayerStateController& State() const;
    Game::Objects::Player& Player() const;

    /// Seconds of the game's time since the last start.
    double Now() const;
    /// The text that the store holds under a key now.
    std::string StoredText(std::string_view key = kGameKey) const;
    /// The game record as it is stored now.
    Game::Data::GameRepository StoredRecord() const;
    std::int64_t Balance(Game::CollectionType currency = Game::CollectionType::Cash) const;
    /// Of the player, or of the car that they drive.
    Engine::Vec3 Position() const;
    /// What the navigation arrow leads to, or null.
    const Game::Objects::DestinationArrow* Goal() const;
    /// The centre of a lot of the town's layout.
    Engine::Vec3 Site(std::string_view name) const;

    void StepFrames(int frames);
    void StepSeconds(float seconds);
    /// Steps until `condition` holds. False if it still doesn't after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    /// The first button of that name that a tap would reach.
    std::optional<Engine::ReachableButton> FindButton(std::string_view name) const;
    bool Offers(std::string_view button) const { return FindButton(button).has_value(); }
    /// Whether a tap would reach this very button, where several may share a name.
    bool Offers(const Engine::Button& button) const;
    /// Whether a label on the screen contains `text`.
    bool Shows(std::string_view text) const;
    /// Waits a moment for a button of that name to appear and come to rest, then taps it. False if none does.
    bool Tap(std::string_view name);
    /// The same for this very button, where several may share a name.
    bool Tap(const Engine::Button& button);
    /// Pixels count from the bottom left.
    void TapAt(Engine::Vec2 pixel);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Holds the joystick, with x to the east and y to the north; a length of 1 is a full push. Runs no frame.
    void PushStick(Engine::Vec2 direction);
    void ReleaseStick();
    /// Holds the stick for a while, and lets go.
    void Push(Engine::Vec2 direction, float seconds);

    TempFolder saveFolder;
    /// For the next start.
    App::Options options;
    float frameSeconds = 1.0f / 60;
    /// The frames that a tap runs. The button clicks in the first; the second lets what it opened come up.
    int framesPerTap = 2;

private:
    using ButtonTest = std::function<bool(const Engine::ReachableButton&)>;

    std::optional<Engine::ReachableButton> FindButtonIf(const ButtonTest& isWanted) const;
    bool TapIf(const ButtonTest& isWanted);
    void Touch(Engine::PointerEvent::Kind kind, int finger, Engine::Vec2 pixel);

    std::unique_ptr<App::Application> _app;
    std::optional<Engine::Vec2> _stickCentre;
    std::unique_ptr<Snapshots> _snapshots;
};
