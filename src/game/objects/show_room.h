#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Engine {
class Input;
}

namespace Game::Objects {

/// What the car and the driver showroom share: a stage with a display copy, a camera that a drag turns around it,
/// and a button for each choice. Its object is active only while the player chooses.
class ShowRoom : public Component {
public:
    struct Stage {
        Camera& camera;
        /// The display copy stands under it, on its layer, and the camera turns about it.
        Engine::Transform& container;
        ParticleSystem& particleSystem;
        /// Shows the name of what is on display.
        Label& title;
    };

    /// Chooses the first thing on offer, on the player's behalf.
    void ChooseFirst();
    void Close() { Object().SetActive(false); }

protected:
    /// The choices are the numbers of the subclass's actions; `buttons` has one for each, in that order.
    ShowRoom(const Stage& stage, std::vector<Button*> buttons);

    void Inject(Container& container) override;

    /// Returns the display copy. `choices` must not be empty.
    GameObject& Open(const GameObject& original, std::vector<int> choices, std::function<void(int)> onChoice);
    void Choose(int choice);

private:
    void Awake() override;
    void Update() override;

    Camera& _camera;
    Engine::Transform& _container;
    ParticleSystem& _particleSystem;
    Label& _title;
    std::vector<Button*> _buttons;
    const Input* _input = nullptr;

    Vec3 _cameraStartPosition = kZero;
    Quat _cameraStartRotation = kNoRotation;
    std::optional<Vec2> _lastMousePos;
    std::vector<int> _choices;
    std::function<void(int)> _onChoice;
};

}  // namespace Game::Objects
