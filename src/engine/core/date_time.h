#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A date and a time of day, to the millisecond and without a time zone. The default one is the earliest there is:
/// midnight at the start of 1 January of year 1.
class DateTime {
public:
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;
    /// Nothing for a day or a time that the years 1 to 9999 don't have.
    static std::optional<DateTime> FromCalendar(const Calendar& calendar);
    /// From the seconds since the start of 1970.
    static DateTime FromUnixTime(double seconds);
    /// Reads what ToText writes, and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2025-03-01 09:05:00", in every locale.
    std::string ToText() const;
    /// 0 for Monday to 6 for Sunday.
    int Weekday() const;

    DateTime AddSeconds(double seconds) const;
    /// The seconds from `earlier` to this.
    double operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    std::int64_t _milliseconds = 0;
};

}  // namespace Engine
