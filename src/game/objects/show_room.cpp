/*
 * Puts a copy of an object on stage, offers some of the buttons and reports the choice that is
 * made. Awake records the camera's starting pose, which Open needs, and ties each button to its
 * index. Open stores the choices and the callback, resets the camera and replaces the copy, and
 * Update then turns the camera with the drag. Buttons, subclasses and ChooseFirst all end in
 * Choose, which closes the room and runs the callback.
 */
#include "game/objects/show_room.h"

#include <algorithm>
#include <utility>

#include "engine/render/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/transform_extensions.h"

namespace Game::Objects {
namespace {

// A drag of 40 pixels to the side turns the camera by 20 degrees; vertical movement has no effect.
constexpr float kDegreesPerPixel = 0.5f;

}  // namespace

ShowRoom::ShowRoom(const Stage& stage, std::vector<Button*> buttons)
    : _camera(stage.camera),
      _container(stage.container),
      _particleSystem(stage.particleSystem),
      _title(stage.title),
      _buttons(std::move(buttons)) {}

void ShowRoom::Inject(Container& container) {
    container.Fill(_input);
}

void ShowRoom::Awake() {
    _cameraStartPosition = _camera.Transform().LocalPosition();
    _cameraStartRotation = _camera.Transform().LocalRotation();
    for (int choice = 0; std::cmp_less(choice, _buttons.size()); ++choice) {
        _buttons[choice]->OnClick().Subscribe(*this, [this, choice] { Choose(choice); });
    }
}

GameObject& ShowRoom::Open(const GameObject& original, std::vector<int> choices, std::function<void(int)> onChoice) {
    _choices = std::move(choices);
    _onChoice = std::move(onChoice);
    Object().SetActive(true);
    _particleSystem.Play();
    _camera.Transform().SetLocalPosition(_cameraStartPosition);
    _camera.Transform().SetLocalRotation(_cameraStartRotation);
    // Forgets the pointer of an earlier opening, which would otherwise swing the camera by the
    // distance between the two.
    _lastMousePos.reset();
    _title.SetText(original.Name());
    for (std::size_t choice = 0; choice < _buttons.size(); ++choice) {
        _buttons[choice]->Object().SetActive(std::ranges::count(_choices, static_cast<int>(choice)) > 0);
    }

    // The old copy is only destroyed when the frame ends, which is after it has been drawn.
    for (const auto& previous : _container.Object().Children()) previous->SetActive(false);
    Extensions::TransformExtensions::ClearChildrenFromTransform(_container);
    GameObject& copy = Scene().Instantiate(original, Injector(), {.parent = &_container.Object()});
    Extensions::SceneObjectExtensions::ChangeLayerWithChildren(copy, _container.Object().Layer());
    return copy;
}

void ShowRoom::ChooseFirst() {
    // Valid only after Open, whose non-empty list keeps front() defined.
    Choose(_choices.front());
}

void ShowRoom::Choose(int choice) {
    // Closed first, because the callback may open the showroom again for the next request.
    const std::function<void(int)> onChoice = std::exchange(_onChoice, {});
    Close();
    // Empty once a choice has been made, so a second Choose for the same opening reports nothing.
    if (onChoice) onChoice(choice);
}

void ShowRoom::Update() {
    // Turning needs two readings of one drag. Dropping the old one on release means that a finger
    // landing elsewhere starts afresh instead of turning the camera across the gap.
    if (_input->WasPrimaryPointerReleased()) _lastMousePos.reset();
    const std::optional<Vec2> pointer = _input->PrimaryPointer();
    if (pointer && _lastMousePos) {
        _camera.Transform().RotateAround(_container.Position(), kUp,
                                         (pointer->x - _lastMousePos->x) * kDegreesPerPixel);
    }
    _lastMousePos = pointer;
}

}  // namespace Game::Objects
