#pragma once

#include <string_view>
#include <vector>

#include "demo_framing.h"
#include "demo_pages.h"
#include "engine/runtime.h"
#include "town/ui/pane.h"

namespace Tools {

/// A lawn with one maze on it at a time, and a panel of tabs and buttons.
class MazeDemo {
public:
    explicit MazeDemo(const Runtime::Setup& setup);
    ~MazeDemo();

    Engine::Runtime& Runtime() { return _runtime; }
    /// Does what a tap on a tab, or on a button of the open page, does. Any other name is a FatalError.
    void Press(std::string_view name);

private:
    void BuildLawn();
    void BuildPanel();
    void BuildCamera(RectTransform& panel);
    void AddButton(const Town::Pane& parent, const Town::Spot& spot, const std::string& name, std::string text,
                   Color color);
    void Open(size_t page);

    Engine::Runtime _runtime;
    Town::Theme _theme;
    Town::Palette _palette;
    std::vector<DemoPage> _pages;
    /// One list of buttons a page.
    std::vector<GameObject*> _buttonLists;
    DemoFraming* _framing = nullptr;
    size_t _openPage = 0;
};

}  // namespace Tools
