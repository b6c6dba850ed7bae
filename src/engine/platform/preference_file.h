#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/preference_values.h"

namespace Engine {

/// prefs.json, its spare copy and its journal, in a folder that this object has to itself for as long as it lives.
/// The journal holds, in records of their own, the changes that had to be on the disk before prefs.json could take
/// them in. Each record is numbered, and prefs.json names the last record that it holds, so a start reads prefs.json
/// and then the records that came after it. A prefs.json that names none was not written beside the journal there,
/// and the journal is dropped. Only regular files are read, and none beyond a size
/// that a save never reaches.
class PreferenceFile {
public:
    /// Creates the folder if need be. A FatalError when it can't be opened or another game is using it.
    explicit PreferenceFile(std::string folder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    struct Contents {
        PreferenceValues values;
        /// The number of the last record that the values hold.
        std::uint64_t record = 0;
    };

    /// prefs.json and the journal's later records: nothing when there is no file, and the spare copy when the file is
    /// damaged. A torn record at the journal's end, which a kill can leave, is dropped. Before any write.
    Contents Read();
    /// Whether Read found a file that must be written again before anything else: a damaged one, or one written
    /// without a journal, such as by an older game.
    bool NeedsWriting() const { return _damaged || _isUnmarked; }

    /// A record of the journal, ready to be appended: the changes since record `after`.
    static std::string Record(const PreferenceChanges& changes, std::uint64_t number, std::uint64_t after);
    /// Adds records to the journal and syncs it, once for them all. On failure it throws std::system_error, and the
    /// journal is as it was. Not at the same time as DropJournal.
    void Append(std::string_view records);
    /// Empties the journal, once prefs.json holds all its records.
    void DropJournal();

    /// Replaces prefs.json in one step with `values`, which hold the records up to `record`. The file it replaces
    /// becomes the spare copy, and a damaged one is set aside. On failure it throws std::system_error, and the file
    /// is still whole. It may run while records are appended.
    void Write(const SharedPreferenceValues& values, std::uint64_t record);

    /// Keeps `text` in a new file beside prefs.json, named after `key`, and gives its name. On failure it throws
    /// std::system_error.
    std::string SetAside(std::string_view key, std::string_view text) const;

    /// No file of the store is read beyond this size.
    static constexpr std::size_t kLargestFile = 128 << 20;

private:
    /// Closes a file or a folder of the system.
    class Descriptor {
    public:
        explicit Descriptor(int number = -1) : _number(number) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        Descriptor& operator=(int number);

        operator int() const { return _number; }

    private:
        int _number;
    };

    std::string PathOf(std::string_view name) const { return _folder + '/' + std::string(name); }
    void WriteNew(std::string_view name, std::string_view text) const;
    void Rename(std::string_view from, std::string_view to) const;
    /// Moves a file out of the way, under a name that says it could not be read.
    void SetAsideFile(std::string_view name, std::string_view extension);
    void ReadJournal(Contents& contents);
    void OpenJournal();

    std::string _folder;
    Descriptor _lockedFolder;
    bool _damaged = false;
    Descriptor _journal;
    /// Where the next record goes: the end of the last whole one.
    std::size_t _journalLength = 0;
    bool _journalTorn = false;
    /// Read found a file written without a journal, which has yet to be written with one.
    bool _isUnmarked = false;
};

}  // namespace Engine
