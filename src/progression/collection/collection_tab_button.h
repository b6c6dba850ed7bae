/*
 * Declares a tab that only reports clicks and shows what it is told. A click does not select it:
 * the listener has to call SetActive on each tab, with true for the chosen one. The badge is
 * switched separately from the selection.
 */
#pragma once

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Collection {

/// A tab of the collection panel. The selected one stands taller.
class CollectionTabButton final : public Component {
public:
    static constexpr float kActiveHeight = 400;
    static constexpr float kInactiveHeight = 300;

    struct Setup {
        RectTransform& rectTransform;
        Image& badge;
        Button& button;
    };

    explicit CollectionTabButton(const Setup& setup)
        : _rectTransform(setup.rectTransform), _badge(setup.badge), _button(setup.button) {}

    const Observable<>& OnClick() const { return _onClick; }
    void SetActive(bool active);
    void SetBadgeActive(bool active);

    void Start() override;

private:
    RectTransform& _rectTransform;
    Image& _badge;
    Button& _button;
    Command<> _onClick;
};

}  // namespace Game::Collection
