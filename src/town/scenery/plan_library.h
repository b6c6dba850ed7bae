#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "town/scenery/plan.h"

namespace Town {

/// Every plan of assets/town/plans, by name. A plan is checked and worked out when it is first asked for, then kept.
/// An unknown name or a faulty plan is a FatalError. Plans point into this library and into `models`.
class PlanLibrary {
public:
    PlanLibrary(const Assets& assets, ModelLibrary& models);

    /// Takes in one more file's plans.
    void Add(const DataNode& file);

    const Plan& Named(const std::string& name);

private:
    /// Areas of ground left open, in the space of what is being read: lines stop at their edges, and whatever model
    /// reaches into one is left out.
    using Openings = std::vector<Bounds>;

    Plan Read(const std::string& name, const Openings& openings);
    void ReadEntry(const DataNode& entry, const Openings& openings, Plan& plan);
    /// What an entry describes, before it is moved and copied: one plan for each of the models that take turns.
    std::vector<Plan> ReadVariants(const DataNode& entry, const Openings& openings);
    Plan ReadPatch(const DataNode& entry) const;
    Plan ReadLine(const DataNode& entry, const Openings& openings);
    Plan ReadScatter(const DataNode& entry, const Openings& openings);
    Plan ReadInclude(const DataNode& name, const Openings& openings);

    ModelLibrary& _models;
    std::map<std::string, Surface> _surfaces;
    std::map<std::string, DataNode> _sources;
    std::map<std::string, Plan> _plans;
    std::set<std::string> _beingRead;
};

}  // namespace Town
