#pragma once

#include <string>

#include "engine/platform/preference_values.h"

namespace Engine {

/// prefs.json and its spare copy, in a folder that this object has to itself for as long as it lives.
class PreferenceFile {
public:
    /// Creates the folder if need be. A FatalError when it can't be opened or another game is using it.
    explicit PreferenceFile(std::string folder);

    /// Nothing when there is no file, and the spare copy when the file is damaged. Main thread only.
    PreferenceValues Read();
    /// Whether Read found a damaged file that is still in the way.
    bool IsDamaged() const { return _damaged; }
    /// Replaces the file in one step, setting a damaged one aside. On failure it throws std::system_error, and the
    /// file is still whole.
    void Write(const PreferenceValues& values);

private:
    /// Closes a file or a folder of the system.
    class Descriptor {
    public:
        explicit Descriptor(int number) : _number(number) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        operator int() const { return _number; }

    private:
        int _number;
    };

    std::string PathOf(const std::string& name) const { return _folder + '/' + name; }
    void WriteDraft(std::string_view text) const;
    void Rename(const std::string& from, const std::string& to) const;
    void SetAside();

    std::string _folder;
    Descriptor _lockedFolder;
    bool _damaged = false;
};

}  // namespace Engine
