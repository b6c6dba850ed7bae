#pragma once

#include "town/templates/car_tuning.h"
#include "town/workshop.h"

namespace Town {

/// One kind of car, as cars.json or a race describes it.
struct CarDesign {
    std::string name;
    std::string model;
    CarTuning tuning;
    int price = 0;
    CollectionType currency = CollectionType::Cash;
    Sprite icon = {};
    /// For a stand at the mall.
    bool forShow = false;
};

/// The cars of cars.json in their order, which saves rely on.
std::vector<CarDesign> ReadCarDesigns(const Workshop& workshop);
Template CarTemplate(const Workshop& workshop, const CarDesign& design);

/// The marker, the buttons and the entry zone that every car gives itself when it is created.
Template CarComponentsTemplate(const Workshop& workshop);

}  // namespace Town
