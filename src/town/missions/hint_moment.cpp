/*
 * Keeps a hint zone's collider enabled only while a set of named moments holds. Read turns a
 * hint's "when" into that set. Awake finds the collider on the same object, and OnEnable shuts it
 * and then lets Attention's answers open and shut it, until the component is disabled.
 */
#include "town/missions/hint_moment.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace Town {
namespace {

using Moment = Game::Missions::Attention::Moment;

constexpr std::pair<std::string_view, Moment> kMoments[] = {{"onFoot", Moment::OnFoot},
                                                            {"driving", Moment::Driving},
                                                            {"canGetOut", Moment::CanGetOut},
                                                            {"hired", Moment::Hired},
                                                            {"free", Moment::Free}};

Moment ReadMoment(const DataNode& name) {
    const std::string text = name.AsText();
    const auto* found = std::ranges::find(kMoments, text, &std::pair<std::string_view, Moment>::first);
    // The next line dereferences `found`, so this relies on Fail not returning.
    if (found == std::end(kMoments)) name.Fail("must be onFoot, driving, canGetOut, hired or free");
    return found->second;
}

}  // namespace

HintMoment::Moments HintMoment::Read(const DataNode& when) {
    // A single name counts as a list of one, so "driving" gives {Driving}.
    if (!when.IsList()) return {ReadMoment(when)};
    Moments moments;
    for (const DataNode& each : when.Items()) moments.push_back(ReadMoment(each));
    return moments;
}

void HintMoment::Inject(Container& container) {
    container.Fill(_attention);
}

void HintMoment::Awake() {
    _zone = Object().Get<Collider>();
}

void HintMoment::OnEnable() {
    // Shut before the next physics step, and opened by the first frame's answer if the moment has come.
    _zone->SetEnabled(false);
    _attention->Follow(_following, _moments, [this](bool holds) { _zone->SetEnabled(holds); });
}

}  // namespace Town
