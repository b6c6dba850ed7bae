#include "engine/platform/input_events.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

/// Real fingers count up from 0.
constexpr int kMouseFinger = -1;
constexpr SDL_Keycode kLastCharacterKey = 127;

/// From shares of the window, counted from the top left.
Vec2 ToScreen(Vec2 share, Vec2 pixels) {
    return Vec2(share.x, 1 - share.y) * pixels;
}

}  // namespace

void ForwardInput(const SDL_Event& event, SDL_Window* window, Vec2 pixels, Input& input) {
    const auto mouse = [&](Kind kind, const auto& report) {
        // SDL repeats the first finger as a mouse.
        if (report.which == SDL_TOUCH_MOUSEID) return;
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        input.Push({kind, kMouseFinger, ToScreen(Vec2(report.x, report.y) / Vec2(points), pixels)});
    };
    const auto finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // And on a phone it repeats a mouse as a finger.
        if (touch.touchId == SDL_MOUSE_TOUCHID) return;
        input.Push({kind, static_cast<int>(touch.fingerId & SDL_MAX_SINT32), ToScreen({touch.x, touch.y}, pixels)});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) mouse(event.button.state ? Kind::Down : Kind::Up, event.button);
            return;
        case SDL_MOUSEMOTION:
            return mouse(Kind::Move, event.motion);
        case SDL_FINGERDOWN:
            return finger(Kind::Down);
        case SDL_FINGERMOTION:
            return finger(Kind::Move);
        case SDL_FINGERUP:
            return finger(Kind::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym > kLastCharacterKey) return;
            return input.PushKey(static_cast<KeyCode>(event.key.keysym.sym), event.key.state == SDL_PRESSED);
    }
}

}  // namespace Engine
