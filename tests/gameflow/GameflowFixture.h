#pragma once
// The game flow's match fixture: the mechanics' headless match scene (the shipped content, the
// lane map with its two start positions) with what the lobby would make of it: missions,
// colour queues and game configurations stored under "GameConfiguration", and a recording
// stand-in for the in-game UI that ends the match when the test says so.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/level/IGameUIController.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "mechanics/support/MatchFixture.h"

namespace gameflowtest {

// Records what the match controller calls; Finish emits Completed, as the in-game UI does when
// a hero died or the player left.
class RecordingGameUI : public kel::basic::KObject, public vandrel::level::IGameUIController {
public:
    RecordingGameUI();

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"RecordingGameUI">());
    }
    void Init(kel::game::map::Level* a_level,
              const kel::game::input::RoundSystemPtr& a_roundSystem) override;
    void StartGame() override;
    [[nodiscard]] kel::basic::ISignalPublisher& Publisher() override { return *this; }
    void Finish();

    int inits = 0;
    int starts = 0;
    kel::game::input::RoundSystemPtr round;
    // The player whose turn it was when the UI started.
    std::string activeAtStart;

private:
    kel::basic::Signal m_completed;
};

using ColorQueue = vandrel::configuration::GameConfiguration::ColorQueue;

// The colours "Color.Red", "Color.Blue" and "Color.Green", in that order, or the first n.
[[nodiscard]] std::shared_ptr<ColorQueue> Colors(std::size_t a_count = 3);

// A Story mission with the listed players after the local player (the faction stored under
// "Faction", which this stores first).
[[nodiscard]] vandrel::missionsystem::AbstractMissionPtr Mission(
    const std::vector<vandrel::missionsystem::AbstractMission::MissionPlayer>& a_listed,
    const kel::structure::Key& a_localFaction = kel::structure::Key("Council"));

// The lane map's two start positions, (1, 0, 0) and (1, 4, 0), 100 Rad and 30 s a turn; more
// positions after them when asked for.
[[nodiscard]] std::shared_ptr<kel::game::map::MapConfiguration> StartMap(
    std::vector<kel::game::map::Position> a_more = {});

class GameflowTest : public matchtest::MatchTest {
protected:
    explicit GameflowTest(
        battlefieldtest::StubTiming a_timing = battlefieldtest::StubTiming::Instant())
        : MatchTest(a_timing) {}

    // The id of the faction's first shipped deck.
    [[nodiscard]] kel::structure::Key DeckId(const kel::structure::Key& a_faction) const;
    // A configuration of the mission on the map over the shipped decks.
    [[nodiscard]] vandrel::configuration::GameConfigurationPtr Configure(
        const vandrel::missionsystem::AbstractMissionPtr& a_mission,
        std::shared_ptr<kel::game::map::MapConfiguration> a_map = StartMap(),
        std::shared_ptr<ColorQueue> a_colors = Colors(),
        std::vector<vandrel::herosystem::HeroPtr> a_heroes = {}) const;
    // Stores the configuration under "GameConfiguration".
    static void Store(const vandrel::configuration::GameConfigurationPtr& a_configuration);
};

}  // namespace gameflowtest
