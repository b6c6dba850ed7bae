#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "maze/maze_settings.h"
#include "support/engine_fixture.h"

/// A scene for the maze components, whose templates are empty objects that can be told apart by name.
class MazeSceneFixture : public EngineFixture {
protected:
    using GameObject = Engine::GameObject;
    using Vec3 = Engine::Vec3;

    GameObject& Original(std::string name, Vec3 scale = Engine::kOne) {
        const auto recipe = [scale](GameObject& object) { object.Transform().SetLocalScale(scale); };
        GameObject& original = scene.Build({std::move(name), recipe});
        original.SetActive(false);
        return original;
    }

    /// Adds the component to an object of its own and lets it start.
    template <class T, class Setup>
    T& Started(const Setup& setup) {
        T& component = scene.Create("Subject").Add<T>(setup);
        StepFrames(1);
        return component;
    }

    /// The children that are copies of the template of that name.
    static std::vector<Engine::Transform*> Copies(const Engine::Component& owner, std::string_view name) {
        std::vector<Engine::Transform*> copies;
        for (const auto& child : owner.Object().Children()) {
            if (child->Name() == name) copies.push_back(&child->Transform());
        }
        return copies;
    }

    static std::vector<Vec3> Places(const Engine::Component& owner, std::string_view name) {
        std::vector<Vec3> places;
        for (const Engine::Transform* copy : Copies(owner, name)) places.push_back(copy->Position());
        return places;
    }

    static bool IsTurnedTo(const Engine::Transform& copy, Vec3 eulerAngles) {
        return std::abs(glm::dot(copy.Rotation(), Engine::FromEuler(eulerAngles))) > 0.9999f;
    }

    Maze::MazeSettings settings{.wallTemplate = &Original("Wall"),
                                .groundTemplate = &Original("Ground"),
                                .ceilingTemplate = &Original("Ceiling")};
};
