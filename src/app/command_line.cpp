/*
 * Runs a program's body behind one shared reading of its arguments. RunProgram declares the common
 * options and the caller's own on one parser, parses, and only then calls `run` with the filled
 * CommandLine. A refused size or seed throws from inside the parse, so it ends in the same catch
 * as a failure of the body. ToOptions overrides the engine's defaults for size and seed just where
 * a value was given.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <limits>

#include "engine/core/error.h"
#include "engine/platform/quit_signal.h"
#include "engine/platform/window.h"

namespace App {
namespace {

constexpr int kSmallestSide = Engine::Window::kSmallestSide;
constexpr int kLargestSide = 8192;

/// Null unless all of `text` is a whole number in the range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number number{};
    // from_chars stops at the first character it can't use, so comparing `end` turns down 12a,
    // while an empty text sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) return std::nullopt;
    return number;
}

glm::ivec2 ParseSize(std::string_view text) {
    // Splits at the first x: 540x1080x2 leaves 1080x2 as the height, which ParseNumber refuses.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
        const auto height = ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
        if (width && height) return {*width, *height};
    }
    throw FatalError(fmt::format("--size takes a width and a height from {} to {}, as in 540x1080, not \"{}\"",
                                 kSmallestSide, kLargestSide, text));
}

std::uint64_t ParseSeed(std::string_view text) {
    // For an unsigned type from_chars refuses a minus sign, so -1 fails here and doesn't wrap
    // round to a huge seed.
    if (const auto seed = ParseNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max())) return *seed;
    throw FatalError(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
}

void DeclareOptions(CLI::App& parser, CommandLine& given) {
    parser.add_option("--save-dir", given.saveFolder, "Where the game is saved")->type_name("DIR");
    parser.add_option("--assets", given.assetFolder, "Where the designer data is")->type_name("DIR");
    // The callback runs during the parse and writes through the reference, so `given` has to
    // outlive the parse.
    const auto setSize = [&given](const std::string& text) { given.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The screen, in pixels")->type_name("WxH");
    const auto setSeed = [&given](const std::string& text) { given.seed = ParseSeed(text); };
    parser.add_option_function<std::string>("--seed", setSeed, "Fixes every random choice")->type_name("N");
}

}  // namespace

Options CommandLine::ToOptions() const {
    Options options{.runtime = {.assetFolder = assetFolder}, .saveFolder = saveFolder};
    if (size) options.runtime.screenSize = *size;
    if (seed) options.runtime.seed = *seed;
    return options;
}

int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const CommandLine&)>& run, const std::vector<OwnOption>& ownOptions) {
    CLI::App parser(description, name);
    CommandLine given;
    DeclareOptions(parser, given);
    for (const OwnOption& own : ownOptions)
        parser.add_option(own.flag, own.value, own.description)->type_name(own.valueName);
    try {
        parser.parse(argc, argv);
        QuitSignal::Watch();
        // A limit on the size of files is then a write that fails, like any other full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        run(given);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& request) {
        // CallForHelp also derives from std::exception, so its catch has to come first; the parser
        // then prints the help and gives 0.
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace App
