/*
 * Reads the roads and lots of the town and looks up a lot's centre by its site name.
 */
#include "town/scenery/layout.h"

#include <algorithm>

#include "engine/core/error.h"
#include "town/reading.h"

namespace Town {

Layout::Layout(const DataNode& file) : _roads(file["roads"]) {
    for (const DataNode& entry : file["lots"].Items()) {
        RefuseOtherFields(entry, "lot", {"at", "plan", "site"});
        Lot lot{.centre = ReadGround(entry["at"]), .plan = entry["plan"].AsText(), .site = {}};
        if (const std::optional<DataNode> site = entry.Find("site")) {
            lot.site = site->AsText();
            // The lot itself is not in the list yet, so a match is always an earlier one.
            if (std::ranges::count(_lots, lot.site, &Lot::site)) site->Fail("is the name of another lot");
        }
        _lots.push_back(std::move(lot));
    }
}

Vec3 Layout::Site(std::string_view name) const {
    const auto lot = std::ranges::find(_lots, name, &Lot::site);
    // Lots without a site hold an empty name, so an empty `name` would otherwise match the first
    // of them.
    if (name.empty() || lot == _lots.end()) throw FatalError("The town has no site \"" + std::string(name) + "\".");
    return lot->centre;
}

}  // namespace Town
