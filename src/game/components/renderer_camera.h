#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Components {

/// Films a copy of a template into a texture, for showing a live model on a screen.
class RendererCamera final : public Component {
public:
    RendererCamera(Camera& camera, Engine::Transform& container) : _camera(camera), _container(container) {}

    /// Null before Init.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }
    /// Replaces the previous copy and texture.
    void Init(const GameObject& original, int width, int height);

private:
    Camera& _camera;
    Engine::Transform& _container;
    Handle<GameObject> _copy;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

}  // namespace Game::Components
