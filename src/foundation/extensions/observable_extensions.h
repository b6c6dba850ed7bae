#pragma once

#include <type_traits>

#include "engine/reactive/observable.h"
#include "foundation/extensions/nullable.h"

/// Filters on streams. Each keeps its own copy of the item that it compares with.
namespace Common::Extensions::ObservableExtensions {

template <class T>
Observable<T> SkipNull(const Observable<T>& stream) {
    return stream.Where([](const T& value) { return !::Extensions::IsNull(value); });
}

template <class T>
Observable<T> WhereEquals(const Observable<T>& stream, std::type_identity_t<T> item) {
    return stream.Where([item = std::move(item)](const T& value) { return value == item; });
}

template <class T>
Observable<T> WhereNotEquals(const Observable<T>& stream, std::type_identity_t<T> item) {
    return stream.Where([item = std::move(item)](const T& value) { return !(value == item); });
}

}  // namespace Common::Extensions::ObservableExtensions
