#pragma once

#include "game/forward.h"
#include "hud/animated_view.h"

namespace Shop {

/// The shop's panel: one list of offers, each of which looks after itself.
class ShopView final : public Game::UI::AnimatedView {
public:
    struct Setup {
        Engine::Animator& animator;
        ScrollView& scrollRect;
    };

    explicit ShopView(const Setup& setup);

    /// Opens at the top of the list.
    void Show() override;
    /// Opens at `scrollPosition`, from 0 at the bottom to 1 at the top.
    void Show(float scrollPosition);

private:
    ScrollView& _scrollRect;
};

}  // namespace Shop
