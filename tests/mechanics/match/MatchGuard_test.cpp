// The simulator's run-time checks: a MatchGuard passes commands on and, after each, reports a
// negative Rad and a slot of two units; past its limit, or once the match is over, it refuses.

#include "mechanics/match/MatchGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/support/MatchFixture.h"

namespace {

using kel::basic::KObject;
using kel::match::GuardBook;
using kel::match::MatchGuard;

// The constructor already sends two commands through the guard, BuildHero and Activate, so each
// test starts with a count of 2. A command added there would shift the limit and the counts the
// tests expect.
class MatchGuardTest : public matchtest::MatchTest {
protected:
    MatchGuardTest()
        : MatchTest(battlefieldtest::StubTiming::Instant(), matchtest::MatchContentKind::Fixture) {
        m_input = kel::game::input::ActionInputSystemFactory::Create(SideConfiguration(0),
                                                                     &Map().Level(), Loader(), 50);
        // The book gets its level and side before the guard passes its first command, because the
        // guard checks the board after each one.
        m_book->level = &Map().Level();
        m_book->sides = {m_input->Player()};
        m_guard = KObject::Make<MatchGuard>(m_input, m_book);
        m_guard->BuildHero();
        m_guard->Activate();
    }

    kel::game::input::ActionInputSystemPtr m_input;
    std::shared_ptr<GuardBook> m_book = std::make_shared<GuardBook>();
    std::shared_ptr<MatchGuard> m_guard;
};

TEST_F(MatchGuardTest, CommandsPassOnAndThoseBeyondTheLimitAreRefused) {
    // Two of the three are already spent by the constructor, so just one more command may pass.
    m_book->limit = 3;
    m_guard->SkipAction();  // the third command
    EXPECT_EQ(m_input->CurrentAction(), 1);
    m_guard->SkipAction();
    EXPECT_EQ(m_input->CurrentAction(), 1) << "refused";
    EXPECT_TRUE(m_book->finished);
    EXPECT_EQ(m_book->violations,
              std::vector<std::string>{"the match did not end within 3 commands"});
}

TEST_F(MatchGuardTest, OnceTheMatchIsOverEveryCommandIsRefusedWithoutAViolation) {
    // The guard asks this after a command, not before: the first skip still runs although the
    // answer is already true, and the second is refused.
    m_book->over = [] { return true; };
    m_guard->SkipAction();
    m_guard->SkipAction();
    EXPECT_EQ(m_input->CurrentAction(), 1) << "only the first ran";
    // The constructor's two and the first skip make 3, so a refused command is not counted.
    EXPECT_EQ(m_book->commands, 3U);
    EXPECT_TRUE(m_book->violations.empty());
}

TEST_F(MatchGuardTest, ANegativeRadAndASlotOfTwoUnitsAreViolations) {
    const kel::game::unit::FactionPtr side = m_input->Player();
    const auto hero = side->Hero();
    ASSERT_NE(hero, nullptr);
    // Another unit takes the hero's slot while the hero still stands in it.
    const auto gunner = side->BuildUnit(kel::structure::Key("Gunner"));
    ASSERT_NE(gunner, nullptr);
    // Whatever Rad is left, this brings it to -1: with 5 left, it adds -6. It comes after
    // BuildUnit, which has to be paid for.
    side->GenerateRad(-side->RAD() - 1);
    hero->CurrentSlot()->Occupy(gunner);
    // The two changes above bypass the guard, so they are reported only once a command passes
    // through it.
    m_guard->JumpToNode(hero->CurrentSlot());
    // The whole list is compared, so the order counts too: the Rad is reported before the slot.
    EXPECT_EQ(m_book->violations,
              (std::vector<std::string>{
                  "Rad of Player0 is negative: -1",
                  "a slot holds two units; " + hero->Id().FullPath() + " is one of them"}));
}

}  // namespace
