/*
 * Holds a mission's players, outcome commands and key properties, and moves its state from
 * available to succeeded or failed. Succeed and Fail share one route: the matching command must be
 * executable, is executed, and then the state is set. Gain and pain stats are not kept apart but
 * filtered from the stat set by id on each call. The concrete missions add constructors only,
 * built from one macro.
 */
#include "gameflow/missionsystem/AbstractMission.h"

#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/missionsystem/Keys.h"

namespace vandrel::missionsystem {

using kel::structure::Key;

namespace {

template <class P>
std::shared_ptr<P> KeyProperty(const Key& a_id, Key a_value) {
    return std::make_shared<P>(a_id, std::move(a_value));
}

}  // namespace

// The faction is the one left in the scene transfer store. The store is asked whether it holds the
// key before the value is retrieved; with no store or no entry the faction is the null key.
AbstractMission::MissionPlayer AbstractMission::DefaultLocalPlayer() {
    const Key& faction = kel::game::unit::Keys::Faction().Faction;
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const Key stored = store != nullptr && store->ContainsConfig(faction)
                           ? store->RetrieveConfig<Key>(faction)
                           : Key::Null();
    return MissionPlayer{kel::game::unit::Keys::Player().HumanPlayerType, stored, Key::Null()};
}

AbstractMission::AbstractMission(Key a_id, Key a_missionType,
                                 const std::vector<MissionPlayer>& a_players,
                                 std::shared_ptr<kel::basic::ICommand> a_gain,
                                 std::shared_ptr<kel::basic::ICommand> a_pain,
                                 kel::resource::ResourceLinksPtr a_resources)
    : StatSet(std::move(a_id)),
      m_gainCommand(std::move(a_gain)),
      m_painCommand(std::move(a_pain)),
      m_resources(std::move(a_resources)) {
    // The local player goes in ahead of the given ones, so a_players should not contain it: two
    // given players make a list of three.
    m_players.push_back(DefaultLocalPlayer());
    m_players.insert(m_players.end(), a_players.begin(), a_players.end());
    const Keys::MissionKeys& keys = Keys::Mission();
    // The state is the one signalizing property here, so that others can follow the outcome; the
    // rest are plain properties, four of which start as null keys.
    m_state = std::make_shared<kel::basic::SignalizingProperty<Key>>(
        keys.State, Keys::States().Available, this);
    m_missionType =
        KeyProperty<kel::basic::Property<Key>>(keys.MissionType, std::move(a_missionType));
    m_faction = KeyProperty<kel::basic::Property<Key>>(Key("Faction"), Key::Null());
    m_location = KeyProperty<kel::basic::Property<Key>>(keys.Location, Key::Null());
    m_levelScene = KeyProperty<kel::basic::Property<Key>>(keys.LevelScene, Key::Null());
    m_priority = KeyProperty<kel::basic::Property<Key>>(keys.Priority, Key::Null());
    AddProperty(m_state);
    AddProperty(m_missionType);
    AddProperty(m_faction);
    AddProperty(m_location);
    AddProperty(m_levelScene);
    AddProperty(m_priority);
}

// A missing command counts like one that cannot execute: the refusal is logged with the mission's
// id in place of {0}, and the state stays as it was.
void AbstractMission::decide(const std::shared_ptr<kel::basic::ICommand>& a_command,
                             const Key& a_state, const char* a_refusal) {
    if (a_command == nullptr || !a_command->CanExecute()) {
        kel::debug::Logger::Error(Id().FullPath(), kel::Format(a_refusal, Id()));
        return;
    }
    (void)a_command->Execute();
    // Set after the command has run, so a mission is not marked as decided before its gain or pain
    // was carried out.
    m_state->SetValue(a_state);
}

void AbstractMission::Succeed() {
    decide(m_gainCommand, Keys::States().Succeeded,
           "Mission {0} cant succeeded, as command is not executable");
}

void AbstractMission::Fail() {
    decide(m_painCommand, Keys::States().Failed,
           "Mission {0} cant fail, as command is not executable");
}

// Null stats are skipped before their id is read. The result is a new list in the set's order, but
// it shares the stat objects with the set.
std::vector<kel::stats::IStatPtr> AbstractMission::statsWhere(bool (*a_kind)(const Key&)) const {
    std::vector<kel::stats::IStatPtr> stats;
    for (const auto& stat : Stats()) {
        if (stat != nullptr && a_kind(stat->Id())) {
            stats.push_back(stat);
        }
    }
    return stats;
}

std::vector<kel::stats::IStatPtr> AbstractMission::GainStats() const {
    return statsWhere(&Keys::MissionOutcomes::IsGainStat);
}

std::vector<kel::stats::IStatPtr> AbstractMission::PainStats() const {
    return statsWhere(&Keys::MissionOutcomes::IsPainStat);
}

// Expands to a constructor head that forwards its arguments to the base; the body follows each
// use. A changed base signature has to be matched here once for all the missions.
#define VANDREL_MISSION_CONSTRUCTOR(Name)                                                          \
    Name::Name(Key a_id, Key a_missionType, const std::vector<MissionPlayer>& a_players,           \
               std::shared_ptr<kel::basic::ICommand> a_gain,                                       \
               std::shared_ptr<kel::basic::ICommand> a_pain,                                       \
               kel::resource::ResourceLinksPtr a_resources)                                        \
        : AbstractMission(std::move(a_id), std::move(a_missionType), a_players, std::move(a_gain), \
                          std::move(a_pain), std::move(a_resources))

VANDREL_MISSION_CONSTRUCTOR(StoryMission) {}
VANDREL_MISSION_CONSTRUCTOR(MultiplayerMission) {}
VANDREL_MISSION_CONSTRUCTOR(WaveMission) {}
// The base constructor has already put in one local player, so this adds a second. Both come from
// DefaultLocalPlayer and therefore carry the human player type and the stored faction.
VANDREL_MISSION_CONSTRUCTOR(HotseatMission) {
    addPlayer(DefaultLocalPlayer());
}

#undef VANDREL_MISSION_CONSTRUCTOR

}  // namespace vandrel::missionsystem
