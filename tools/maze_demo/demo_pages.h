#pragma once

#include <functional>
#include <string>
#include <vector>

#include "demo_shelf.h"

namespace Tools {

/// A button. The command line presses it by its name.
struct DemoAction {
    std::string name;
    std::string text;
    std::function<void()> run;
};

/// One tab of the demo: what stands on the lawn, and the buttons that work on it.
struct DemoPage {
    std::string name;
    GameObject& exhibit;
    std::vector<DemoAction> actions;
};

/// A GenerateMaze and every operation of its UIControl.
DemoPage BuildMazePage(Scene& scene, const DemoShelf& shelf);
/// The editing twin, with buttons that do nothing but change its settings.
DemoPage BuildTwinPage(Scene& scene, const DemoShelf& shelf);
DemoPage BuildHexagonPage(Scene& scene, const DemoShelf& shelf);

}  // namespace Tools
