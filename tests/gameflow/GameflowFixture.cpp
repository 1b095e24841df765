/*
 * Makes the pieces from which a match is started in the game flow tests. A test typically builds a
 * mission, a map and colours, joins them with Configure and hands the result to Store, which puts
 * it into the scene transfer. Mission writes to the same transfer, so the order of these calls
 * matters. RecordingGameUI stands in for the interface and notes what it is called with.
 */
#include "gameflow/GameflowFixture.h"

#include <utility>

#include "core/basic/EmptyCommand.h"
#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "mechanics/match/MatchScene.h"

namespace gameflowtest {

using kel::structure::Key;

RecordingGameUI::RecordingGameUI() : m_completed(this) {
    // Registering the signal under this key lets listeners that come through Publisher() find it.
    addSignal(kel::basic::Keys::Signal().Completed, m_completed);
}

void RecordingGameUI::Init(kel::game::map::Level*,
                           const kel::game::input::RoundSystemPtr& a_round) {
    ++inits;
    round = a_round;
}

void RecordingGameUI::StartGame() {
    ++starts;
    // Needs Init to have run, because the round comes from there. Without a round or an active
    // player the text is empty, and as a copied string it does not change with later turns.
    const auto active = round != nullptr ? round->ActivePlayer() : nullptr;
    activeAtStart = active != nullptr ? active->Id().FullPath() : "";
}

void RecordingGameUI::Finish() {
    m_completed.Emit();
}

std::shared_ptr<ColorQueue> Colors(std::size_t a_count) {
    auto colors = std::make_shared<ColorQueue>(
        ColorQueue{Key("Color.Red"), Key("Color.Blue"), Key("Color.Green")});
    // The minimum lets resize only shrink the queue: Colors(2) leaves red and blue, while
    // Colors(5) keeps three instead of adding empty keys.
    colors->resize(std::min(a_count, colors->size()));
    return colors;
}

vandrel::missionsystem::AbstractMissionPtr Mission(
    const std::vector<vandrel::missionsystem::AbstractMission::MissionPlayer>& a_listed,
    const Key& a_localFaction) {
    // Stored before the mission is made, which takes the local player's faction from the transfer;
    // a_listed holds just the other players.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                             a_localFaction);
    auto gain = kel::basic::KObject::Make<kel::basic::EmptyCommand>(Key("Mission.Test"));
    return kel::basic::KObject::Make<vandrel::missionsystem::StoryMission>(
        Key("Mission.Test"), Key("Story"), a_listed, gain, gain, nullptr);
}

std::shared_ptr<kel::game::map::MapConfiguration> StartMap(
    std::vector<kel::game::map::Position> a_more) {
    std::vector<kel::game::map::Position> starts{kel::game::map::Position(1, 0, 0),
                                                 kel::game::map::Position(1, 4, 0)};
    // Extra positions go behind the two fixed ones, whose indexes stay 0 and 1. The first argument
    // of the map follows the total, so one extra position gives 3.
    starts.insert(starts.end(), a_more.begin(), a_more.end());
    auto map = std::make_shared<kel::game::map::MapConfiguration>(
        static_cast<std::int32_t>(starts.size()), 100, kel::game::map::Position(3, 5, 3), starts,
        30.0F);
    map->SetLevelScene(Key("Level1"));
    return map;
}

Key GameflowTest::DeckId(const Key& a_faction) const {
    const auto deck = Scene().Deck(kel::match::MatchSide{a_faction, 0, {}});
    // An empty key means that the faction has no deck.
    return deck != nullptr ? deck->ConfigId() : Key();
}

vandrel::configuration::GameConfigurationPtr GameflowTest::Configure(
    const vandrel::missionsystem::AbstractMissionPtr& a_mission,
    std::shared_ptr<kel::game::map::MapConfiguration> a_map, std::shared_ptr<ColorQueue> a_colors,
    std::vector<vandrel::herosystem::HeroPtr> a_heroes) const {
    // The default map and colours are made anew for each call, so configurations do not share a
    // queue unless the test passes the same one.
    return kel::basic::KObject::Make<vandrel::configuration::GameConfiguration>(
        Key("Mission.Test"), std::move(a_map), a_mission, Scene().DeckStore(), std::move(a_heroes),
        std::move(a_colors));
}

void GameflowTest::Store(const vandrel::configuration::GameConfigurationPtr& a_configuration) {
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        vandrel::configuration::GameConfiguration::kGameConfiguration(), a_configuration);
}

}  // namespace gameflowtest
