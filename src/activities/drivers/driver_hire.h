#pragma once

#include "engine/reactive/command.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Game::Drivers {

/// One desk of the driving school: a driver on display, and the pad that hires one like them.
class DriverHire final : public Objects::ObjectWithDestinationArrow {
public:
    struct Setup {
        Objects::DestinationArrow& destinationArrow;
        /// Bears the name of the template that is hired.
        Driver& driver;
        UI::ActionContainer& actionContainer;
        Label& earningText;
    };

    explicit DriverHire(const Setup& setup);

    const Observable<Handle<Driver>>& OnHired() const { return _onHired; }
    void Hire();

private:
    void Inject(Container& container) override;
    void Start() override;

    Driver& _driver;
    UI::ActionContainer& _actionContainer;
    Label& _earningText;
    const SceneList<Driver>* _drivers = nullptr;
    Controllers::IDriversController* _driversController = nullptr;
    Command<Handle<Driver>> _onHired;
};

}  // namespace Game::Drivers
