#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// A line for the toast that a mission says when one of its steps is done, to tell what the player can do now.
class Remark final : public Component {
public:
    explicit Remark(std::string text) : _text(std::move(text)) {}

    void Say() const;

private:
    void Inject(Container& container) override;

    std::string _text;
    Game::UI::InfoView* _infoView = nullptr;
};

}  // namespace Town
