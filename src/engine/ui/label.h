#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text that knows `<br>`, emoji, and `<sprite name=x>` for the pictures named in Sprites. It is centred on the
/// height of its capitals. Setting the text is cheap: nothing is measured until it is drawn.
class Label final : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    /// Lengths are in canvas units, and shrink with the text.
    struct Setup {
        std::string text;
        /// Of an em. Capitals are about two thirds of it.
        float size = 48;
        Engine::Color color = kWhite;
        TextAlign align = TextAlign::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wrap = false;
        /// Makes the text smaller where it would not fit the rectangle.
        bool shrinkToFit = true;
        float outlineWidth = 0;
        Engine::Color outlineColor = kBlack;
        /// The shadow has the shape of the outlined text. There is none while the offset is zero.
        Vec2 shadowOffset{0};
        Engine::Color shadowColor = kBlack;
    };

    explicit Label(const Setup& setup) : Graphic(setup.color, false), _setup(setup) {}

    const std::string& Text() const { return _setup.text; }
    void SetText(std::string text);

    /// How many characters and pictures are drawn. The rest keep their room.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    void Paint(Painter& painter) const override;

private:
    /// The text laid out for one size of the rectangle.
    struct Fitted {
        TextLayout layout;
        Vec2 room;
        float size;
    };

    const Fitted& Fit() const;
    Vec2 LineStart(const Fitted& fitted, std::size_t line, float capHeight) const;
    /// Calls `visit` with each visible item and the point of the baseline where it starts.
    template <class Visit>
    void ForEachItem(float capHeight, Visit visit) const;

    Setup _setup;
    int _maxVisibleCharacters = kAllCharacters;
    mutable std::optional<Fitted> _fitted;
};

}  // namespace Engine
