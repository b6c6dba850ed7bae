#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/services/record_traits.h"

namespace Services {

/// Writes a record as compact JSON, with its members in the order in which it lists them.
class RecordWriter {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        RecordWriter writer;
        writer.Write(value);
        return std::move(writer._json);
    }

    /// What a record's Describe calls.
    template <class T>
    void operator()(std::string_view name, const T& member) {
        Separate();
        WriteText(name);
        _json += ':';
        Write(member);
    }

    template <class T>
    void operator()(std::string_view name, const T& member, Essential) {
        (*this)(name, member);
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _json += value ? "true" : "false";
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            _json += std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            WriteNumber(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            WriteText(value);
        } else if constexpr (kIsOptional<T>) {
            value ? Write(*value) : WriteNull();
        } else if constexpr (kIsList<T>) {
            _json += '[';
            for (const typename T::value_type& item : value) {
                Separate();
                Write(item);
            }
            _json += ']';
        } else {
            _json += '{';
            // Describe also serves for reading, so it is not const; a writer changes nothing through it.
            const_cast<T&>(value).Describe(*this);
            _json += '}';
        }
    }

    void WriteNumber(float number);
    void WriteNumber(double number);
    void WriteText(std::string_view text);
    void WriteNull() { _json += "null"; }
    /// Puts a comma before all but the first member or item.
    void Separate();

    std::string _json;
};

}  // namespace Services
