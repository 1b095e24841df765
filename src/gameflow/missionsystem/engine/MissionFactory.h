#pragma once
// MissionFactory: the component factory that makes the mission of a mission's resources. The
// "Parameter" resource gives the kind ("MissionType") and the listed players
// ("MissionPlayer"); the kinds "Story", "Multiplayer", "Hotseat" and "Wave" make the mission
// classes of the same names, any other logs "MissionFactory cant create Mission for type {0}"
// (tag "MissionFactory"). Links without a kind or without a "Stat" resource make none. A
// listed player needs "Faction", "PlayerType" and "DeckConfigurationKey"; one that lacks any
// is skipped with "Mission factory mission params are missing!". Its deck id is a nameless
// key whose explicit hash is the stored integer. Every mission gets the gain command
// RadChangeCommand(id, "Gain.Rad", 1000) and an EmptyCommand as its pain command; the base
// factory then pours the "Stat" resource in, which sets "Location", "LevelScene", "Priority"
// and "Faction".

#include <vector>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "gameflow/missionsystem/AbstractMission.h"

namespace vandrel::missionsystem::engine {

class MissionFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
public:
    MissionFactory() = default;

    // The listed players of the parameters, in order (empty without "MissionPlayer").
    [[nodiscard]] static std::vector<AbstractMission::MissionPlayer> createMissionPlayers(
        const kel::basic::PropertyCollection& a_parameters);

protected:
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace vandrel::missionsystem::engine

KEL_TYPE_NAME(vandrel::missionsystem::engine::MissionFactory,
              "KEL.Game.Vandrel.MissionSystem.Engine.MissionFactory")
