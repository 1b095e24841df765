// A person who only passes his turns against the computer in the real game: the game's start, the
// mission map, the Story lobby and the level over the packaged resources (the autoplay driver goes
// there as a person would), then every turn of the person passed: every point skipped, or
// nothing touched until the turn's 30 s run out. The computer must build its army on its first
// turn and beat the person within a bounded number of rounds. (The computer builds beside its
// hero: a level whose lane map does not hold its start position leaves the hero off the map, and
// the computer then never builds nor attacks.)

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/autoplay/Autoplay.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "mechanics/match/MatchSetUp.h"
#include "platform/Paths.h"
#include "support/EngineTest.h"

namespace {

using vandrel::level::GameController;

// The person's turns within which a passive person must have lost.
constexpr int kPersonTurnCap = 20;

enum class Pass { SkipEveryPoint, LetTheTimerRunOut };

struct Case {
    const char* faction;  // the person's
    Pass pass;
};

// The case as its name says it (the test's listing shows the parameter).
void PrintTo(const Case& a_case, std::ostream* a_out) {
    *a_out << a_case.faction
           << (a_case.pass == Pass::SkipEveryPoint ? " skips every point"
                                                   : " lets the timer run out");
}

class PassivePerson : public testsupport::EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    PassivePerson() { platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES); }
    // Pending picture loads hold their gatherers until they end: they end before the engine.
    void TearDown() override { StepFrames(30); }

    // Through the screens to the running level of the first Story mission.
    vandrel::level::LevelSceneEntry* StartStory() {
        (void)vandrel::StartGame(Engine());
        vandrel::autoplay::AutoplayOptions options;
        options.road = vandrel::autoplay::Road::Story;
        options.faction = kel::structure::Key(GetParam().faction);
        vandrel::autoplay::AutoplayDriver driver(Engine(), options);
        for (int frame = 0; frame < 5000; ++frame) {
            auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
            if (level != nullptr && level->Controller() != nullptr &&
                level->Controller()->GetState() == GameController::State::Running) {
                return level;  // from here on the test plays the person
            }
            if (!driver.Advance()) {
                ADD_FAILURE() << driver.Result().Line();
                return nullptr;
            }
            StepFrames(1);
        }
        ADD_FAILURE() << "no level within 5000 frames; waiting for " << driver.Waiting();
        return nullptr;
    }
};

TEST_P(PassivePerson, LosesToTheComputerWhoseFirstTurnBuildsItsArmy) {
    vandrel::level::LevelSceneEntry* level = StartStory();
    ASSERT_NE(level, nullptr);
    const GameController& controller = *level->Controller();
    ASSERT_EQ(controller.PlayerInputs().size(), 2U);
    const auto& person = controller.PlayerInputs()[0];
    const auto computer = controller.PlayerInputs()[1]->Player();
    const auto& rounds = *controller.RoundSystem();
    ASSERT_EQ(rounds.ActivePlayer(), person->Player()) << "the person moves first";

    int personTurns = 0;
    std::size_t builtOnFirstTurn = 0;
    while (personTurns < kPersonTurnCap && !kel::match::HeroOut(person->Player()) &&
           !kel::match::HeroOut(computer)) {
        if (rounds.ActivePlayer() == person->Player()) {
            if (GetParam().pass == Pass::SkipEveryPoint) {
                // The last point ends the turn; the computer's turn runs inside that command.
                for (int skip = 0; skip < 10 && rounds.ActivePlayer() == person->Player(); ++skip) {
                    person->SkipAction();
                }
                if (rounds.ActivePlayer() == person->Player()) {
                    person->Deactivate();
                }
            } else {
                // The turn's timer passes the turn after 30 s of frames.
                const auto begun = rounds.TurnsBegun();
                for (int frame = 0; frame < 40 * 60 && rounds.TurnsBegun() == begun; ++frame) {
                    Clock().AdvanceSeconds(1.0 / 60);
                    StepFrames(1);
                }
            }
            ++personTurns;
            if (personTurns == 1) {
                builtOnFirstTurn = computer->BuildUnits().Count() - 1;  // besides the hero
            }
        }
        StepFrames(2);  // the actions' animations and deaths play out
    }
    EXPECT_GE(builtOnFirstTurn, 2U) << "the computer builds on its first turn";
    EXPECT_TRUE(kel::match::HeroOut(person->Player()))
        << "the person's hero still stands after " << personTurns << " turns";
    EXPECT_FALSE(kel::match::HeroOut(computer));
    StepFrames(2);
    EXPECT_EQ(controller.GetState(), GameController::State::Ended) << "the end dialog follows";
}

INSTANTIATE_TEST_SUITE_P(Ways, PassivePerson,
                         ::testing::Values(Case{"Council", Pass::SkipEveryPoint},
                                           Case{"Vuzu", Pass::SkipEveryPoint},
                                           Case{"Council", Pass::LetTheTimerRunOut}),
                         [](const ::testing::TestParamInfo<Case>& a_info) {
                             return std::string(a_info.param.faction) +
                                    (a_info.param.pass == Pass::SkipEveryPoint
                                         ? "SkipsEveryPoint"
                                         : "LetsTheTimerRunOut");
                         });

}  // namespace
