#include "town/workshop.h"

#include <algorithm>

#include "foundation/audio/i_audio_manager.h"

namespace Town {
namespace {

Vec3 SiteCentre(const Layout& layout, const DataNode& site) {
    if (std::ranges::count(layout.Lots(), site.AsText(), &Layout::Lot::site) == 0) site.Fail("must name a site");
    return layout.Site(site.AsText());
}

}  // namespace

GameObject& Workshop::CreateAtSite(std::string name, const DataNode& site) const {
    GameObject& object = scene.Create(std::move(name));
    object.Transform().SetPosition(SiteCentre(layout, site));
    return object;
}

Vec3 Workshop::ReadPlace(const DataNode& place) const {
    return SiteCentre(layout, place["site"]) + ReadGround(place["at"]);
}

std::string Workshop::ReadModel(const DataNode& name) const {
    if (!models.Has(name.AsText())) name.Fail("must name a model");
    return name.AsText();
}

std::function<void()> Workshop::Sound(std::string_view name, float volume) const {
    return [&audio = audio, clip = sounds.Clip(name), volume] { audio.PlayOneShot(clip, volume); };
}

Vec3 ReadGround(const DataNode& point) {
    const Vec2 plan = point.AsVec2();
    return {plan.x, 0, plan.y};
}

std::vector<Vec3> ReadGroundList(const DataNode& points) {
    std::vector<Vec3> list;
    for (const DataNode& point : points.Items()) list.push_back(ReadGround(point));
    if (list.empty()) points.Fail("must not be empty");
    return list;
}

std::vector<Vec3> ReadCircuit(const DataNode& points) {
    std::vector<Vec3> corners = ReadGroundList(points);
    if (corners.size() < 4 || std::ranges::adjacent_find(corners) != corners.end()) {
        points.Fail("must list at least four different points");
    }
    return corners;
}

std::int64_t ReadAmount(const DataNode& amount) {
    if (amount.AsLong() < 0) amount.Fail("must not be negative");
    return amount.AsLong();
}

}  // namespace Town
