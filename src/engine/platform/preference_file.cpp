#include "engine/platform/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr const char* kFile = "prefs.json";
constexpr const char* kSpare = "prefs.spare.json";
constexpr const char* kDraft = "prefs.draft";
/// The store is flat. The limit only keeps a hostile file from overflowing the stack.
constexpr int kDeepestNesting = 64;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

int OpenFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw FatalError(fmt::format("the save folder {} can't be opened: {}", folder, reason));
}

PreferenceValue ToValue(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
    // Anything else is not a value that the store can hold. Kept as text, it is not lost and does not spoil its
    // neighbours.
    return json.dump();
}

std::optional<PreferenceValues> ReadValues(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, auto /*event*/, auto& /*value*/) {
        tooDeep |= depth > kDeepestNesting;
        return true;
    };
    const auto json = nlohmann::json::parse(text.str(), watchDepth, /*allow_exceptions=*/false);
    if (!json.is_object() || tooDeep) return std::nullopt;

    PreferenceValues values;
    for (const auto& [key, value] : json.items()) values[key] = ToValue(value);
    return values;
}

std::string ToText(const PreferenceValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    return json.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferenceFile::Descriptor::~Descriptor() {
    if (_number >= 0) close(_number);
}

PreferenceFile::PreferenceFile(std::string folder) : _folder(std::move(folder)), _lockedFolder(OpenFolder(_folder)) {
    // The folder itself is locked: that works on a read-only disk, and a killed game leaves nothing behind.
    if (flock(_lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("another game is already using the save folder {}", _folder));
    }
}

PreferenceValues PreferenceFile::Read() {
    if (!Exists(PathOf(kFile))) return {};
    if (std::optional<PreferenceValues> values = ReadValues(PathOf(kFile))) return *std::move(values);

    _damaged = true;
    const std::optional<PreferenceValues> spare = ReadValues(PathOf(kSpare));
    Log::Error("{} can't be read; setting it aside and {}", PathOf(kFile),
               spare ? "loading the last good copy" : "starting afresh");
    return spare.value_or(PreferenceValues());
}

void PreferenceFile::Write(const PreferenceValues& values) {
    const std::string text = ToText(values);
    WriteDraft(text);
    if (_damaged) SetAside();
    Rename(kDraft, kFile);
    WriteDraft(text);
    Rename(kDraft, kSpare);
    // Makes the renames outlast a power cut. Not every file system can, and nothing is lost where it can't.
    fsync(_lockedFolder);
}

void PreferenceFile::WriteDraft(std::string_view text) const {
    const std::string path = PathOf(kDraft);
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    Check(file >= 0, path);
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        Check(written >= 0 || errno == EINTR, path);
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(fsync(file) == 0, path);
}

void PreferenceFile::Rename(const std::string& from, const std::string& to) const {
    std::filesystem::rename(PathOf(from), PathOf(to));
}

void PreferenceFile::SetAside() {
    std::string name;
    for (int number = 1; name.empty() || Exists(PathOf(name)); ++number) {
        name = fmt::format("prefs.unreadable-{}.json", number);
    }
    // A second name is safer than a move: killed between a move and the next rename, the game would find no file.
    if (link(PathOf(kFile).c_str(), PathOf(name).c_str()) != 0 && Exists(PathOf(kFile))) Rename(kFile, name);
    _damaged = false;
}

}  // namespace Engine
