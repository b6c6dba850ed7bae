#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Plays one of a few clips, each started by the trigger of its name. It rests in the first clip until it is
/// triggered: at that clip's end, or looping. While it is disabled, time stands still for it.
class Animator final : public Component {
public:
    struct Clip {
        std::string trigger;
        float duration = 0;
        bool loops = false;
        /// Poses the object for a progress from 0 to 1.
        std::function<void(float)> pose;
    };

    explicit Animator(std::vector<Clip> clips) : _clips(std::move(clips)) {}

    /// Starts that clip, unless it is the current one or there is none.
    void SetTrigger(std::string_view trigger);
    /// The trigger of the current clip.
    const std::string& State() const { return _clips[_current].trigger; }
    /// Back to rest in the first clip.
    void Rebind();

private:
    void Awake() override;
    void Animate() override;

    std::vector<Clip> _clips;
    std::size_t _current = 0;
    float _elapsed = 0;
    bool _playing = false;
};

}  // namespace Engine
