#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "support/engine_fixture.h"

/// An empty screen canvas on a 540 by 1080 screen, so that a pixel is two canvas units, and fingers to touch it with.
class CanvasFixture : public EngineFixture {
protected:
    Engine::GameObject& AddCanvas(const Engine::Canvas::Setup& setup = {}) {
        Engine::GameObject& object = scene.Create("Canvas");
        object.Add<Engine::Canvas>(setup);
        return object;
    }

    /// A rectangle measured in canvas units from the parent's bottom-left corner.
    static Engine::GameObject& AddBox(Engine::GameObject& parent, Engine::Rect box, std::string name = "Box") {
        Engine::GameObject& object = parent.AddChild(std::move(name));
        object.Add<Engine::RectTransform>(Engine::RectTransform::Setup{
            .anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = box.Center(), .sizeDelta = box.Size()});
        return object;
    }

    /// Each takes one frame, and positions are pixels.
    void Down(Engine::Vec2 pixel, int finger = 0) { Send({Engine::PointerEvent::Kind::Down, finger, pixel}); }
    void Move(Engine::Vec2 pixel, int finger = 0) { Send({Engine::PointerEvent::Kind::Move, finger, pixel}); }
    void Up(int finger = 0) { Send({Engine::PointerEvent::Kind::Up, finger, {}}); }

    void Tap(Engine::Vec2 pixel, int finger = 0) {
        Down(pixel, finger);
        Up(finger);
    }

    /// Leaves the finger down at the end.
    void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        constexpr int kFrames = 10;
        Down(from);
        for (int frame = 1; frame <= kFrames; ++frame)
            Move(Engine::Lerp(from, to, static_cast<float>(frame) / kFrames));
    }

    Engine::CanvasSystem& canvases = services.Resolve<Engine::CanvasSystem>();
    Engine::GameObject& screen = AddCanvas();

private:
    void Send(const Engine::PointerEvent& event) {
        scene.Launch(services);
        runtime.Input().Push(event);
        StepFrames(1);
    }
};
