/*
 * Reads a date by a lenient scan, then accepts it only if writing it out again gives the same
 * text.
 */
#include "engine/platform/http_date.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace Engine {

std::optional<DateTime> ParseHttpDate(const std::string& text) {
    constexpr std::string_view kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    DateTime::Calendar read;
    char month[4] = {};
    // The weekday is skipped and not counted, so a full match is six fields. Three letters and the
    // terminator just fill `month`.
    const int fields = std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &read.day, month, &read.year,
                                   &read.hour, &read.minute, &read.second);
    // "Nov" is found at index 10 and gives 11. An unknown name gives 13, which is no month.
    read.month = static_cast<int>(std::ranges::find(kMonths, std::string_view(month)) - kMonths) + 1;
    const std::optional<DateTime> date = fields == 6 ? DateTime::FromCalendar(read) : std::nullopt;
    if (!date) return std::nullopt;

    // Scanning is lenient, so the date is written out again and compared.
    const std::string exact = fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kWeekdays[date->Weekday()],
                                          read.day, month, read.year, read.hour, read.minute, read.second);
    // This also catches a wrong weekday: "Mon, 15 Nov 1994 08:12:31 GMT" is written out with "Tue"
    // and refused.
    return text == exact ? date : std::nullopt;
}

}  // namespace Engine
