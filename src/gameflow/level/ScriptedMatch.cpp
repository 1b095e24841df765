/*
 * Runs one whole match in a single call: it builds the configuration from two decks, starts a
 * controller on it, then plays the first seat's turns itself and steps the engine once a frame.
 * The result starts all false and zero and is returned like that when a deck, a player or a
 * running controller is lacking. Order matters: the seed is set before anything is drawn, the
 * person's deck before the controller's Init, and the UI completes before the controller's final
 * state is read.
 */
#include "gameflow/level/ScriptedMatch.h"

#include <memory>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/game/map/Node.h"
#include "content/unit/Keys.h"
#include "core/basic/EmptyCommand.h"
#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/level/GameController.h"
#include "gameflow/missionsystem/AbstractMission.h"

namespace vandrel::level {

using kel::basic::KObject;
using kel::structure::Key;

namespace {

constexpr int kPersonTurnCap = 40;
constexpr int kFrameCap = 20'000;

// A hero object alone is not enough to be in the battle: the side must still own it as a unit. A
// missing side or hero counts as out too.
bool HeroOut(const kel::game::unit::FactionPtr& a_side) {
    return a_side == nullptr || a_side->Hero() == nullptr || !a_side->OwnsUnit(a_side->Hero().get());
}

// Builds one of the deck's designs after the hero's (taking turns) beside the hero, when its node
// has room; the input system refuses it when the Rad is short.
void buildUnit(kel::game::input::IInputSystem& a_person,
               const kel::game::configuration::DeckConfiguration& a_deck, int a_turn) {
    const auto& designs = a_deck.UnitConfigurations();
    const auto& hero = a_person.Player()->Hero();
    // At least two designs are needed, as the modulo below divides by the number of designs after
    // the hero's.
    if (designs.size() < 2 || hero == nullptr || hero->CurrentNode() == nullptr ||
        !hero->CurrentNode()->OneFree()) {
        return;
    }
    // Index 0, the hero's design, is skipped and the rest take turns. With 4 designs, turn 1 picks
    // 1 + 1 % 3 = 2, turn 2 picks 3 and turn 3 picks 1.
    const auto& design = designs[1 + static_cast<std::size_t>(a_turn) % (designs.size() - 1)];
    a_person.BuildUnit(design->ConfigId());
}

}  // namespace

ScriptedMatchUI::ScriptedMatchUI() : m_completed(this) {
    addSignal(kel::basic::Keys::Signal().Completed, m_completed);
}

void ScriptedMatchUI::Init(kel::game::map::Level*, const kel::game::input::RoundSystemPtr&) {}

void ScriptedMatchUI::Finish() {
    m_completed.Emit();
}

ScriptedMatchResult PlayScriptedMatch(platform::Engine& a_engine, kel::match::MatchScene& a_scene,
                                      std::uint32_t a_seed) {
    ScriptedMatchResult result;
    a_engine.Random().Seed(a_seed);
    const auto& factions = unit::Keys::Faction();
    // The seed chooses the decks among each faction's.
    const auto personDeck = a_scene.Deck(kel::match::MatchSide{factions.Council, a_seed % 2, {}});
    // The two lowest bits of the seed choose the decks: seeds 0, 1, 2 and 3 give the pairs (0, 0),
    // (1, 0), (0, 1) and (1, 1), and seed 4 is back at (0, 0).
    const auto computerDeck = a_scene.Deck(kel::match::MatchSide{factions.Vuzu, a_seed / 2 % 2, {}});
    if (personDeck == nullptr || computerDeck == nullptr) {
        return result;
    }
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(factions.Faction,
                                                                             factions.Council);
    const Key id("Mission.Scripted");
    auto nothing = KObject::Make<kel::basic::EmptyCommand>(id);
    auto mission = KObject::Make<missionsystem::StoryMission>(
        id, Key("Story"),
        std::vector<missionsystem::AbstractMission::MissionPlayer>{
            {Key("AIPlayerType"), factions.Vuzu, computerDeck->ConfigId()}},
        nothing, nothing, nullptr);
    auto map = std::make_shared<kel::game::map::MapConfiguration>(
        2, 100, kel::game::map::Position(3, 5, 3),
        std::vector<kel::game::map::Position>{kel::game::map::Position(1, 0, 0),
                                              kel::game::map::Position(1, 4, 0)},
        30.0F);
    map->SetLevelScene(Key("Level1"));
    auto colors = std::make_shared<configuration::GameConfiguration::ColorQueue>(
        configuration::GameConfiguration::ColorQueue{Key("Color.Red"), Key("Color.Blue")});
    auto configuration = KObject::Make<configuration::GameConfiguration>(
        id, std::move(map), mission, a_scene.DeckStore(), std::vector<herosystem::HeroPtr>{},
        std::move(colors));
    if (configuration->Players().size() != 2) {
        return result;
    }
    // The computer's deck is named by id in the mission; the person's is set here directly, before
    // Init takes the configuration.
    configuration->Players()[0]->SetDeck(personDeck, nullptr);

    auto ui = KObject::Make<ScriptedMatchUI>();
    // The stage holds a plain pointer to the scene's level, so the scene must outlive the
    // controller.
    auto controller = KObject::Make<GameController>(
        MatchStage{&a_scene.Map().Level(), a_scene.Loader()}, ui);
    controller->Init(configuration);
    if (controller->GetState() != GameController::State::Running ||
        controller->PlayerInputs().size() != 2) {
        return result;
    }
    const auto person = controller->PlayerInputs()[0];
    const auto& rounds = *controller->RoundSystem();
    // The frame cap ends the loop even when turns stop changing hands; heroFell then stays false,
    // as it does at the turn cap.
    for (int frame = 0; frame < kFrameCap; ++frame) {
        // The person's hero is looked at first, so when both are out in the same frame the match
        // counts as lost.
        result.personLost = HeroOut(person->Player());
        if (result.personLost || HeroOut(controller->PlayerInputs()[1]->Player())) {
            result.heroFell = true;
            break;
        }
        if (result.personTurns >= kPersonTurnCap) {
            break;
        }
        if (rounds.ActivePlayerInput() == person) {
            // Moving every unit may spend the last point, which ends the turn by itself.
            ++result.personTurns;
            const std::int64_t turn = rounds.TurnsBegun();
            buildUnit(*person, *personDeck, result.personTurns);
            // Each action may end the turn. A changed count means it has, so the remaining actions
            // are skipped rather than carried out in the other player's turn.
            if (rounds.TurnsBegun() == turn) {
                person->MoveAll();
            }
            if (rounds.TurnsBegun() == turn) {
                person->Deactivate();
            }
        }
        a_engine.Step();
    }
    // Completion is emitted whichever way the loop ended; played is true only if the controller
    // has reached Ended by the time Finish returns.
    ui->Finish();
    result.played = controller->GetState() == GameController::State::Ended;
    return result;
}

}  // namespace vandrel::level
