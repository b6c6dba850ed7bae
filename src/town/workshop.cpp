/*
 * Turns designer data into places and objects in the town, and sound names into callbacks.
 */
#include "town/workshop.h"

#include <algorithm>

#include "foundation/audio/i_audio_manager.h"

namespace Town {
namespace {

Vec3 SiteCentre(const Layout& layout, const DataNode& site) {
    // Checks the name against the lots first, so that an unknown site is reported at its own node.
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

std::function<void()> Workshop::Sound(std::string_view name, float volume) const {
    // Captures the audio manager, the clip and the volume but not the Workshop, so the callback
    // may outlive this copy of it.
    return [&audio = audio, clip = sounds.Clip(name), volume] { audio.PlayOneShot(clip, volume); };
}

}  // namespace Town
