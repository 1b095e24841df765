#pragma once
// AbstractMission: one mission of the mission map: its kind, its state ("Available" until the
// match decides it), the place, level scene, priority and faction its stats name, the players
// that take part (the player himself first), the commands run when it is won or lost, and its
// resources. The outcome stats and every other stored stat that is no property are the stat
// set's stats. The kinds are the four classes below; only the Hotseat mission differs in its
// players (a second local player after the listed ones).
//
// Make the kinds with KObject::Make<StoryMission>(id, kind, players, gain, pain, links).

#include <memory>
#include <vector>

#include "core/basic/ICommand.h"
#include "core/basic/Property.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"
#include "platform/engine/Vector.h"

namespace vandrel::missionsystem {

class AbstractMission : public kel::stats::StatSet, public kel::resource::IResourceLinkHolder {
public:
    // A player of the mission: its kind (Game.Unit.Keys player types), its faction and the
    // id of its deck configuration (Key::Null() for none).
    struct MissionPlayer {
        kel::structure::Key PlayerType;
        kel::structure::Key FactionType;
        kel::structure::Key DeckConfigurationId;
    };

    // The player at the device: a human of the faction stored under "Faction" in the scene
    // transfer store now (Key::Null() when none is stored), without a deck.
    [[nodiscard]] static MissionPlayer DefaultLocalPlayer();

    [[nodiscard]] kel::structure::Key State() const { return m_state->Value(); }
    [[nodiscard]] kel::structure::Key MissionType() const { return m_missionType->Value(); }
    [[nodiscard]] kel::structure::Key Faction() const { return m_faction->Value(); }
    [[nodiscard]] kel::structure::Key Location() const { return m_location->Value(); }
    [[nodiscard]] kel::structure::Key LevelScene() const { return m_levelScene->Value(); }
    [[nodiscard]] kel::structure::Key Priority() const { return m_priority->Value(); }
    // Where the mission map puts the marker.
    [[nodiscard]] const platform::Vector3& LocationPosition() const noexcept {
        return m_locationPosition;
    }
    void SetLocationPosition(const platform::Vector3& a_position) {
        m_locationPosition = a_position;
    }
    // The players in order, the player himself first.
    [[nodiscard]] const std::vector<MissionPlayer>& Players() const noexcept { return m_players; }

    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_resources; }
    void SetResources(kel::resource::ResourceLinksPtr a_resources) {
        m_resources = std::move(a_resources);
    }

    // Runs the gain command and sets "Succeeded" when the command can execute; otherwise logs
    // "Mission {0} cant succeeded, as command is not executable" and keeps the state.
    void Succeed();
    // Runs the pain command and sets "Failed" when the command can execute; otherwise logs
    // "Mission {0} cant fail, as command is not executable" and keeps the state.
    void Fail();

    // The stats whose id is a gain (pain) outcome, in the set's order.
    [[nodiscard]] std::vector<kel::stats::IStatPtr> GainStats() const;
    [[nodiscard]] std::vector<kel::stats::IStatPtr> PainStats() const;

protected:
    AbstractMission(kel::structure::Key a_id, kel::structure::Key a_missionType,
                    const std::vector<MissionPlayer>& a_players,
                    std::shared_ptr<kel::basic::ICommand> a_gain,
                    std::shared_ptr<kel::basic::ICommand> a_pain,
                    kel::resource::ResourceLinksPtr a_resources);

    void addPlayer(MissionPlayer a_player) { m_players.push_back(std::move(a_player)); }

private:
    [[nodiscard]] std::vector<kel::stats::IStatPtr> statsWhere(
        bool (*a_kind)(const kel::structure::Key&)) const;
    void decide(const std::shared_ptr<kel::basic::ICommand>& a_command,
                const kel::structure::Key& a_state, const char* a_refusal);

    std::vector<MissionPlayer> m_players;
    std::shared_ptr<kel::basic::ICommand> m_gainCommand;
    std::shared_ptr<kel::basic::ICommand> m_painCommand;
    kel::resource::ResourceLinksPtr m_resources;
    platform::Vector3 m_locationPosition{};
    std::shared_ptr<kel::basic::SignalizingProperty<kel::structure::Key>> m_state;
    std::shared_ptr<kel::basic::Property<kel::structure::Key>> m_missionType;
    std::shared_ptr<kel::basic::Property<kel::structure::Key>> m_faction;
    std::shared_ptr<kel::basic::Property<kel::structure::Key>> m_location;
    std::shared_ptr<kel::basic::Property<kel::structure::Key>> m_levelScene;
    std::shared_ptr<kel::basic::Property<kel::structure::Key>> m_priority;
};

using AbstractMissionPtr = std::shared_ptr<AbstractMission>;

class StoryMission : public AbstractMission {
public:
    StoryMission(kel::structure::Key a_id, kel::structure::Key a_missionType,
                 const std::vector<MissionPlayer>& a_players,
                 std::shared_ptr<kel::basic::ICommand> a_gain,
                 std::shared_ptr<kel::basic::ICommand> a_pain,
                 kel::resource::ResourceLinksPtr a_resources);
};

class MultiplayerMission : public AbstractMission {
public:
    MultiplayerMission(kel::structure::Key a_id, kel::structure::Key a_missionType,
                       const std::vector<MissionPlayer>& a_players,
                       std::shared_ptr<kel::basic::ICommand> a_gain,
                       std::shared_ptr<kel::basic::ICommand> a_pain,
                       kel::resource::ResourceLinksPtr a_resources);
};

class WaveMission : public AbstractMission {
public:
    WaveMission(kel::structure::Key a_id, kel::structure::Key a_missionType,
                const std::vector<MissionPlayer>& a_players,
                std::shared_ptr<kel::basic::ICommand> a_gain,
                std::shared_ptr<kel::basic::ICommand> a_pain,
                kel::resource::ResourceLinksPtr a_resources);
};

// The listed players followed by a second local player.
class HotseatMission : public AbstractMission {
public:
    HotseatMission(kel::structure::Key a_id, kel::structure::Key a_missionType,
                   const std::vector<MissionPlayer>& a_players,
                   std::shared_ptr<kel::basic::ICommand> a_gain,
                   std::shared_ptr<kel::basic::ICommand> a_pain,
                   kel::resource::ResourceLinksPtr a_resources);
};

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::AbstractMission,
              "KEL.Game.Vandrel.MissionSystem.AbstractMission")
KEL_TYPE_NAME(vandrel::missionsystem::StoryMission, "KEL.Game.Vandrel.MissionSystem.StoryMission")
KEL_TYPE_NAME(vandrel::missionsystem::MultiplayerMission,
              "KEL.Game.Vandrel.MissionSystem.MultiplayerMission")
KEL_TYPE_NAME(vandrel::missionsystem::HotseatMission,
              "KEL.Game.Vandrel.MissionSystem.HotseatMission")
KEL_TYPE_NAME(vandrel::missionsystem::WaveMission, "KEL.Game.Vandrel.MissionSystem.WaveMission")
