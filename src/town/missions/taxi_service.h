#pragma once

#include <map>
#include <string>

#include "town/workshop.h"

namespace Town {

/// The taxi stops of taxi.json, and the builder of fares between them.
class TaxiService {
public:
    explicit TaxiService(const Workshop& workshop);

    /// A fare, on an inactive object of its own.
    Game::Missions::MissionTakeNpcToDestination& BuildFare(const DataNode& fare) const;
    /// The fares that the missions panel offers, in order.
    Game::SceneList<Game::Missions::MissionTakeNpcToDestination> BuildFares() const;
    /// The fare that can be had again and again by parking at the taxi rank.
    void BuildRankFare() const;

private:
    Game::Objects::Parking& BayAt(const DataNode& stop) const;

    Workshop _workshop;
    DataNode _file;
    std::map<std::string, Game::Objects::Parking*> _bays;
};

}  // namespace Town
