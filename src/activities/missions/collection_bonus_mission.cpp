/*
 * Lays a grid of pick-ups between two corner points and counts them as they are taken. Play starts
 * the base run, resets the count and the list, and then builds the field; the pick-up that brings
 * the count up to the list's size completes the run.
 */
#include "activities/missions/collection_bonus_mission.h"

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/extensions/array_extensions.h"
#include "progression/collection/collection_object.h"

namespace Game::Missions {
namespace {

using Collection::CollectionObject;

/// A place holds a special when a draw from 1 to kHighestDraw hits the lucky number.
constexpr int kHighestDraw = 49;
constexpr int kLuckyDraw = 9;
constexpr int kMostSpecials = 30;

}  // namespace

void CollectionBonusMission::Inject(Container& container) {
    BonusMission::Inject(container);
    container.Fill(_collectionObjects);
}

void CollectionBonusMission::Play() {
    // The base Play also returns on a failed CanPlay, but could not stop this one from going on to
    // lay a field.
    if (!CanPlay() || IsUnderWay()) return;
    BonusMission::Play();
    _collectedCount = 0;
    _missionObjects.Clear();
    CreateField();
}

void CollectionBonusMission::CreateField() {
    const CollectionObject& coin = CoinTemplate();
    const auto specials = PickupsOtherThan(*_collectionObjects, CollectionType::Cash, CollectionType::Coin);
    // Zero also keeps RandomElement from being asked to choose from an empty list.
    int specialsLeft = specials.empty() ? 0 : kMostSpecials;
    const Vec3 from = _points[0]->Position(), to = _points[1]->Position();
    // The far edges are left out: from x 0, z 12 to x 9, z 0 the rows lie at z 12, 9, 6 and 3 and
    // the columns at x 0, 3 and 6, which makes 12 pick-ups.
    for (float z = from.z; z > to.z; z -= kSpacing) {
        for (float x = from.x; x < to.x; x += kSpacing) {
            const bool isSpecial = Random().Range(1, kHighestDraw + 1) == kLuckyDraw && specialsLeft > 0;
            if (isSpecial) --specialsLeft;
            Lay(isSpecial ? *Extensions::ArrayExtensions::RandomElement(specials, Random()) : coin, {x, 0, z});
        }
    }
}

const CollectionObject& CollectionBonusMission::CoinTemplate() const {
    // The first coin in the list serves as the template for the whole field.
    const auto coin = std::ranges::find(*_collectionObjects, CollectionType::Coin, &CollectionObject::Type);
    if (coin == _collectionObjects->end()) throw FatalError("a coin field needs a coin among the pick-up templates");
    return **coin;
}

void CollectionBonusMission::Lay(const CollectionObject& original, Vec3 position) {
    _missionObjects.Add(original, position, Object(), Injector()).OnCollect().First().Subscribe(*this, [this] {
        if (++_collectedCount == _missionObjects.Count()) Completed();
    });
}

}  // namespace Game::Missions
