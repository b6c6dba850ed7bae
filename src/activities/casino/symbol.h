#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/namespaces.h"

namespace Game::Casino {

/// One picture of the slot machine's symbol set.
struct SymbolData {
    Engine::Sprite Sprite;
};

/// A place on a reel's strip that shows a symbol.
class Symbol final : public Component {
public:
    explicit Symbol(SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

    const Engine::Sprite& Sprite() const { return _spriteRenderer.Sprite(); }
    void Init(const SymbolData& data) { _spriteRenderer.SetSprite(data.Sprite); }
    /// Shows what `other` shows.
    void Swap(const Symbol& other) { _spriteRenderer.SetSprite(other.Sprite()); }

private:
    SpriteRenderer& _spriteRenderer;
};

}  // namespace Game::Casino
