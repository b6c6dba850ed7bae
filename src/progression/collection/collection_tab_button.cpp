/*
 * Passes clicks on to listeners and shows the two marks of a tab, its height and its badge.
 */
#include "progression/collection/collection_tab_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::Collection {

void CollectionTabButton::Start() {
    _button.OnClick().Subscribe(*this, [this] { _onClick.Execute(); });
}

void CollectionTabButton::SetActive(bool active) {
    // The width is read back and kept.
    _rectTransform.SetSizeDelta({_rectTransform.SizeDelta().x, active ? kActiveHeight : kInactiveHeight});
}

void CollectionTabButton::SetBadgeActive(bool active) {
    _badge.SetEnabled(active);
}

}  // namespace Game::Collection
