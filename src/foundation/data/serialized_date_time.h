#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/namespaces.h"

namespace Data {

/// A date as a stored record. It is stored to the second, in one form for every locale.
class SerializedDateTime {
public:
    SerializedDateTime() = default;
    explicit SerializedDateTime(DateTime date) { SetValue(date); }

    /// The default date when nothing was stored or the stored text can't be read.
    DateTime Value() const {
        if (_dateTime == DateTime() && _dateTimeString) {
            _dateTime = DateTime::Parse(*_dateTimeString).value_or(DateTime());
        }
        return _dateTime;
    }

    /// A text was stored that is no date.
    bool IsUnreadable() const { return _dateTimeString && !DateTime::Parse(*_dateTimeString); }
    const std::optional<std::string>& Text() const { return _dateTimeString; }

    void SetValue(DateTime date) {
        _dateTime = date;
        _dateTimeString = date.ToText();
    }

    template <class Fields>
    void Describe(Fields& field) {
        field("_dateTimeString", _dateTimeString);
    }

private:
    std::optional<std::string> _dateTimeString;
    mutable DateTime _dateTime;
};

}  // namespace Data
