#pragma once

#include "game/objects/object_with_destination_arrow.h"

namespace Game::Objects {

/// One stand of the mall: a display car, and the pad that buys one like it.
class CarBuyingContainer final : public ObjectWithDestinationArrow {
public:
    CarBuyingContainer(Objects::DestinationArrow& arrow, UI::ActionContainer& actionContainer)
        : ObjectWithDestinationArrow(arrow), _actionContainer(actionContainer) {}

    /// The first car below the stand. It bears the name of the template that is sold.
    Objects::Car& Car() const { return *_car; }
    void Buy();

private:
    void Inject(Container& container) override;
    void Awake() override;

    Objects::Car* _car = nullptr;
    UI::ActionContainer& _actionContainer;
    CarMall* _carMall = nullptr;
    const SceneList<Objects::Car>* _cars = nullptr;
};

}  // namespace Game::Objects
