#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that fills its object's rectangle. Add the RectTransform first, or the widget covers its parent.
class Widget : public Component {
public:
    Engine::RectTransform& RectTransform() const { return *_rectTransform; }

protected:
    void OnAttach() override { _rectTransform = &Engine::RectTransform::Of(Object()); }

private:
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Engine
