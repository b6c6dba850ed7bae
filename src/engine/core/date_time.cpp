/*
 * Keeps a moment as milliseconds counted from kFirstDay and converts it to and from calendar
 * fields, text and Unix time. Calendar work goes through std::chrono, and DayOf splits off the day
 * that both the text and the weekday need.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr double kMillisecondsPerSecond = 1000;

bool IsBetween(int value, int min, int max) {
    return value >= min && value <= max;
}

// Rounds down rather than towards zero, so -1 falls on the day before kFirstDay.
chrono::sys_days DayOf(std::int64_t milliseconds) {
    return kFirstDay + chrono::floor<chrono::days>(chrono::milliseconds(milliseconds));
}

}  // namespace

std::optional<DateTime> DateTime::FromCalendar(const Calendar& calendar) {
    // The names bind by position, so they must follow the order of Calendar's members.
    const auto [year, month, day, hour, minute, second] = calendar;
    if (!IsBetween(year, 1, 9999) || !IsBetween(month, 1, 12) || !IsBetween(day, 1, 31)) return std::nullopt;
    if (!IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // The ranges above let 30 February through; this refuses it.
    if (!date.ok()) return std::nullopt;
    const auto timeOfDay = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return DateTime(chrono::milliseconds(chrono::sys_days(date) - kFirstDay + timeOfDay).count());
}

DateTime DateTime::FromUnixTime(double seconds) {
    // A default sys_days is the start of 1970, 719162 days after kFirstDay.
    return DateTime(chrono::milliseconds(chrono::sys_days() - kFirstDay).count()).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Calendar read;
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &read.year, &read.month,
                                   &read.day, &read.hour, &read.minute, &read.second);
    const std::optional<DateTime> date = fields == 6 ? FromCalendar(read) : std::nullopt;
    // sscanf also takes "2025-3-1 9:05:00" and ignores trailing characters. Writing the date out
    // again and comparing refuses both.
    return date && date->ToText() == text ? date : std::nullopt;
}

std::string DateTime::ToText() const {
    const chrono::sys_days day = DayOf(_milliseconds);
    const chrono::year_month_day date(day);
    // Milliseconds are left out of the text, not rounded: 1.999 seconds past midnight reads
    // 00:00:01.
    const chrono::hh_mm_ss time(chrono::milliseconds(_milliseconds) - (day - kFirstDay));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

int DateTime::Weekday() const {
    return static_cast<int>(chrono::weekday(DayOf(_milliseconds)).iso_encoding()) - 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(_milliseconds + std::llround(seconds * kMillisecondsPerSecond));
}

double DateTime::operator-(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / kMillisecondsPerSecond;
}

}  // namespace Engine
