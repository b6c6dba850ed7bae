#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Samples a second, of every clip and of the mixer's output.
inline constexpr int kSampleRate = 44100;

/// A mono sound. Its samples are made when they are first asked for, so a run without speakers never pays for them.
class AudioClip {
public:
    using Generator = std::function<std::vector<float>()>;

    AudioClip(std::string name, Generator generate) : _name(std::move(name)), _generate(std::move(generate)) {}

    const std::string& Name() const { return _name; }

    /// From -1 to 1. The first call must come from the main thread.
    const std::vector<float>& Samples() const {
        if (_generate) _samples = std::exchange(_generate, nullptr)();
        return _samples;
    }

private:
    std::string _name;
    mutable Generator _generate;
    mutable std::vector<float> _samples;
};

/// A null clip plays nothing.
using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace Engine
