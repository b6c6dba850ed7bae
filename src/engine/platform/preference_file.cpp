#include "engine/platform/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr std::string_view kFile = "prefs.json";
constexpr std::string_view kSpare = "prefs.spare.json";
constexpr std::string_view kDraft = "prefs.draft";
constexpr std::string_view kJournal = "prefs.journal";
/// The member of prefs.json that names the last record of the journal which it holds. No key of the game starts so.
constexpr const char* kRecordMember = "~journal";
/// The store is flat. The limit only keeps a hostile file from overflowing the stack.
constexpr int kDeepestNesting = 64;
/// A record's length and checksum, before its text.
constexpr std::size_t kRecordHeader = 8;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

/// Also true of a link that leads nowhere.
bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// Closes a descriptor of the system when it goes.
struct Closing {
    int number;
    ~Closing() {
        if (number >= 0) close(number);
    }
};

int OpenFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw FatalError(fmt::format("the save folder {} can't be opened: {}", folder, reason));
}

/// A file as a save could be, or why it can't be one.
struct FileText {
    bool exists = false;
    std::string text;
    /// Empty when the text is all there.
    std::string problem;
};

/// Never waits for a writer, as a pipe's reader would, nor reads more than a save can hold, as from a device.
FileText ReadFile(const std::string& path) {
    const Closing file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.number < 0) {
        if (errno == ENOENT) return {};
        return {.exists = true, .problem = std::strerror(errno)};
    }
    struct stat status {};
    if (fstat(file.number, &status) != 0) return {.exists = true, .problem = std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {.exists = true, .problem = "is not a regular file"};
    if (static_cast<std::uintmax_t>(status.st_size) > PreferenceFile::kLargestFile) {
        return {.exists = true, .problem = "is larger than any save"};
    }
    FileText read{.exists = true};
    read.text.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t length = 0;
    while (length < read.text.size()) {
        const ssize_t got = ::read(file.number, read.text.data() + length, read.text.size() - length);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.exists = true, .problem = std::strerror(errno)};
        length += static_cast<std::size_t>(got);
    }
    // It grew while being read.
    if (length == read.text.size()) return {.exists = true, .problem = "is larger than any save"};
    read.text.resize(length);
    return read;
}

/// Null when the text is not JSON, or nested deeper than the store ever writes.
nlohmann::json Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, auto /*event*/, auto& /*value*/) {
        tooDeep |= depth > kDeepestNesting;
        return true;
    };
    nlohmann::json json = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return tooDeep ? nlohmann::json() : json;
}

PreferenceValue ToValue(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
    // Anything else is not a value that the store can hold. Kept as text, it is not lost and does not spoil its
    // neighbours.
    return json.dump();
}

std::uint64_t NumberIn(const nlohmann::json& json, const char* member) {
    const auto found = json.find(member);
    return found != json.end() && found->is_number_unsigned() ? found->get<std::uint64_t>() : 0;
}

/// The values, and whether they were written beside a journal.
struct SavedContents {
    PreferenceFile::Contents contents;
    bool hasJournal = false;
};

std::optional<SavedContents> ReadContents(const FileText& file) {
    if (!file.problem.empty()) return std::nullopt;
    nlohmann::json json = Parse(file.text);
    if (!json.is_object()) return std::nullopt;

    SavedContents read;
    PreferenceFile::Contents& contents = read.contents;
    read.hasJournal = json.contains(kRecordMember);
    contents.record = NumberIn(json, kRecordMember);
    json.erase(kRecordMember);
    for (const auto& [key, value] : json.items()) contents.values[key] = ToValue(value);
    return read;
}

std::string ToText(const SharedPreferenceValues& values, std::uint64_t record) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { json[key] = held; }, *value);
    }
    json[kRecordMember] = record;
    return json.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

/// Tells a torn or stray record from a whole one.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutWord(std::string& to, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) to += static_cast<char>((word >> shift) & 0xFF);
}

std::uint32_t WordAt(std::string_view text, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    return word;
}

/// Only letters, digits and a few marks, so that any key makes a file name.
std::string FileNameOf(std::string_view key) {
    std::string name;
    for (const char c : key.substr(0, 64)) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return name;
}

}  // namespace

PreferenceFile::Descriptor::~Descriptor() {
    if (_number >= 0) close(_number);
}

PreferenceFile::Descriptor& PreferenceFile::Descriptor::operator=(int number) {
    if (_number >= 0) close(_number);
    _number = number;
    return *this;
}

PreferenceFile::PreferenceFile(std::string folder) : _folder(std::move(folder)), _lockedFolder(OpenFolder(_folder)) {
    // The folder itself is locked: that works on a read-only disk, and a killed game leaves nothing behind.
    if (flock(_lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("another game is already using the save folder {}", _folder));
    }
}

PreferenceFile::~PreferenceFile() = default;

PreferenceFile::Contents PreferenceFile::Read() {
    const FileText file = ReadFile(PathOf(kFile));
    std::optional<SavedContents> read = ReadContents(file);
    if (!read && file.exists) {
        _damaged = true;
        read = ReadContents(ReadFile(PathOf(kSpare)));
        Log::Error("{} {}; setting it aside and {}", PathOf(kFile),
                   file.problem.empty() ? "can't be read" : file.problem,
                   read ? "loading the last good copy" : "starting afresh");
    }
    // A file written without a journal, by an older game or put there by hand, owes nothing to the journal there,
    // which is dropped. It is written again at once, with the journal's mark, before any record follows it.
    _isUnmarked = read && !read->hasJournal;
    Contents contents = read ? std::move(read->contents) : Contents();
    if (!_isUnmarked) ReadJournal(contents);
    // Made now, so that the first record costs no more than any other. A folder that can't be written to is tried
    // again then.
    try {
        OpenJournal();
        // The next record must follow the last whole one, with nothing after it.
        if (_journalTorn || _isUnmarked) std::ignore = ftruncate(_journal, static_cast<off_t>(_journalLength));
    } catch (const std::system_error&) {
    }
    return contents;
}

void PreferenceFile::ReadJournal(Contents& contents) {
    const FileText file = ReadFile(PathOf(kJournal));
    if (!file.exists) return;
    if (!file.problem.empty()) {
        Log::Error("{} {}; setting it aside", PathOf(kJournal), file.problem);
        SetAsideFile(kJournal, "");
        return;
    }

    const std::string_view text = file.text;
    std::size_t at = 0;
    while (text.size() - at >= kRecordHeader) {
        const std::size_t length = WordAt(text, at);
        if (length > text.size() - at - kRecordHeader) break;
        const std::string_view payload = text.substr(at + kRecordHeader, length);
        if (Checksum(payload) != WordAt(text, at + 4)) break;
        const nlohmann::json record = Parse(payload);
        if (!record.is_object()) break;
        // A record that the values already hold is passed over, and one that follows a record they don't hold, as
        // after the spare copy, stops the reading.
        if (const std::uint64_t number = NumberIn(record, "number"); number > contents.record) {
            if (NumberIn(record, "after") > contents.record) break;
            if (record.value("cleared", false)) contents.values.clear();
            if (const auto set = record.find("set"); set != record.end() && set->is_object()) {
                for (const auto& [key, value] : set->items()) contents.values[key] = ToValue(value);
            }
            if (const auto deleted = record.find("deleted"); deleted != record.end() && deleted->is_array()) {
                for (const auto& key : *deleted) {
                    if (key.is_string()) contents.values.erase(key.get<std::string>());
                }
            }
            contents.record = number;
        }
        at += kRecordHeader + length;
    }
    if (at < text.size()) {
        Log::Warning(
            "{} ends in {} bytes that are no whole record to follow the rest, as a kill can leave; they are "
            "dropped",
            PathOf(kJournal), text.size() - at);
        _journalTorn = true;
    }
    _journalLength = at;
}

std::string PreferenceFile::Record(const PreferenceChanges& changes, std::uint64_t number, std::uint64_t after) {
    nlohmann::json json{{"number", number}, {"after", after}};
    if (changes.cleared) json["cleared"] = true;
    auto set = nlohmann::json::object();
    auto deleted = nlohmann::json::array();
    for (const auto& [key, value] : changes.keys) {
        if (!value) {
            deleted.push_back(key);
        } else {
            std::visit([&](const auto& held) { set[key] = held; }, *value);
        }
    }
    json["set"] = std::move(set);
    json["deleted"] = std::move(deleted);
    const std::string payload = json.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);

    std::string record;
    record.reserve(kRecordHeader + payload.size());
    PutWord(record, static_cast<std::uint32_t>(payload.size()));
    PutWord(record, Checksum(payload));
    return record + payload;
}

void PreferenceFile::OpenJournal() {
    if (_journal >= 0) return;
    const std::string path = PathOf(kJournal);
    // Not through a link, and never waiting as for a pipe's reader.
    constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int journal = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    const bool isNew = journal >= 0;
    if (!isNew && errno == EEXIST) journal = open(path.c_str(), kFlags);
    Check(journal >= 0, path);
    _journal = journal;
    struct stat status {};
    if (fstat(_journal, &status) != 0 || !S_ISREG(status.st_mode)) {
        _journal = -1;
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), path + " is not a regular file");
    }
    // Makes the new name outlast a power cut.
    if (isNew) fsync(_lockedFolder);
}

void PreferenceFile::Append(std::string_view records) {
    OpenJournal();
    const std::string path = PathOf(kJournal);
    const auto undo = [&] {
        const int error = errno;
        // A failed write may leave a part behind, and the next record must follow a whole one.
        std::ignore = ftruncate(_journal, static_cast<off_t>(_journalLength));
        throw std::system_error(error, std::generic_category(), path);
    };
    std::size_t written = 0;
    while (written < records.size()) {
        const ssize_t wrote = pwrite(_journal, records.data() + written, records.size() - written,
                                     static_cast<off_t>(_journalLength + written));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) undo();
        written += static_cast<std::size_t>(wrote);
    }
    if (fdatasync(_journal) != 0) undo();
    _journalLength += records.size();
}

void PreferenceFile::DropJournal() {
    if (_journalLength == 0) return;
    try {
        OpenJournal();
    } catch (const std::system_error&) {
        return;
    }
    // Unsynced: records left behind by a power cut are ones that prefs.json already holds.
    if (ftruncate(_journal, 0) == 0) _journalLength = 0;
}

void PreferenceFile::Write(const SharedPreferenceValues& values, std::uint64_t record) {
    const std::string text = ToText(values, record);
    WriteNew(kDraft, text);
    if (_damaged) SetAsideFile(kFile, ".json");
    Rename(kDraft, kFile);
    WriteNew(kDraft, text);
    Rename(kDraft, kSpare);
    // Makes the renames outlast a power cut. Not every file system can, and nothing is lost where it can't.
    fsync(_lockedFolder);
    _isUnmarked = false;
}

std::string PreferenceFile::SetAside(std::string_view key, std::string_view text) const {
    std::string name;
    for (int number = 1; name.empty() || Exists(PathOf(name)); ++number) {
        name = fmt::format("prefs.{}.unreadable-{}", FileNameOf(key), number);
    }
    WriteNew(name, text);
    fsync(_lockedFolder);
    return PathOf(name);
}

void PreferenceFile::WriteNew(std::string_view name, std::string_view text) const {
    const std::string path = PathOf(name);
    // Whatever is in the way, a pipe or a link, goes first, so that the file is new and regular.
    unlink(path.c_str());
    const Closing file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    Check(file.number >= 0, path);
    while (!text.empty()) {
        const ssize_t written = write(file.number, text.data(), text.size());
        Check(written >= 0 || errno == EINTR, path);
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(fsync(file.number) == 0, path);
}

void PreferenceFile::Rename(std::string_view from, std::string_view to) const {
    std::filesystem::rename(PathOf(from), PathOf(to));
}

void PreferenceFile::SetAsideFile(std::string_view name, std::string_view extension) {
    const std::string_view stem = name.substr(0, name.find('.'));
    const std::string_view kind = name == kJournal ? ".journal" : "";
    std::string aside;
    for (int number = 1; aside.empty() || Exists(PathOf(aside)); ++number) {
        aside = fmt::format("{}{}.unreadable-{}{}", stem, kind, number, extension);
    }
    // A second name is safer than a move: killed between a move and the next rename, the game would find no file.
    if (link(PathOf(name).c_str(), PathOf(aside).c_str()) != 0 && Exists(PathOf(name))) Rename(name, aside);
    if (name == kJournal) unlink(PathOf(name).c_str());
    if (name == kFile) _damaged = false;
}

}  // namespace Engine
