#pragma once

#include <cstdint>
#include <vector>

#include "foundation/data/collection_type.h"
#include "foundation/services/record_traits.h"

namespace Game::Collection {

/// How far one collection has come.
struct CollectionData {
    CollectionType Type = CollectionType::Cash;
    /// Of the current milestone.
    int Index = 0;
    /// The template, for cars and drivers.
    int ObjectIndex = 0;
    /// The total so far. Collecting a milestone does not reset it.
    std::int64_t Value = 0;
    bool Completed = false;

    template <class Fields>
    void Describe(Fields& field) {
        // Which collection it is: without them its progress would count for another.
        field("Type", Type, Services::kEssential);
        field("Index", Index);
        field("ObjectIndex", ObjectIndex, Services::kEssential);
        field("Value", Value);
        field("Completed", Completed);
    }
};

struct CollectionRepository {
    std::vector<CollectionData> Data;

    template <class Fields>
    void Describe(Fields& field) {
        field("Data", Data);
    }
};

}  // namespace Game::Collection
