// The manual fight of MockKObjectController: rounds until a fighter has no health left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptedTest.h"
#include "core/structure/Key.h"
#include "platform/engine/Engine.h"
#include "selftest/mocks/MockKObjectBehavior.h"
#include "selftest/mocks/MockKObjectController.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::testing::MockKObjectBehavior;
using kel::testing::MockKObjectBehavior_Player;
using kel::testing::MockKObjectController;

// The controller's object is the parent of both fighters' objects. The two fighter pointers stay
// null when the arena is built without fighters, so only tests that ask for fighters may use them.
class MockController : public testsupport::EngineTest {
protected:
    MockKObjectController& Arena(bool a_withFighters = true) {
        platform::SceneObject* arena = Engine().CreateObject("Arena");
        auto* controller = arena->AddBehavior<MockKObjectController>();
        if (a_withFighters) {
            m_first = Engine().CreateObject("Mock", arena)->AddBehavior<MockKObjectBehavior>();
            m_second =
                Engine().CreateObject("Player", arena)->AddBehavior<MockKObjectBehavior_Player>();
        }
        return *controller;
    }
    MockKObjectBehavior* m_first = nullptr;
    MockKObjectBehavior_Player* m_second = nullptr;
};

TEST_F(MockController, FightEndsWithTheDeathOfTheWeakerFighter) {
    MockKObjectController& controller = Arena();
    // The fighters join the arena after the controller does, so the refresh comes once the arena
    // is complete and before the fight starts.
    controller.RefreshMembers();
    // Taken just before the fight, so that lines logged while the arena was built are left out of
    // the comparison.
    const std::size_t start = testsupport::EngineLog().size();
    controller.FightOneOnOne();
    const std::vector<std::string> lines = selftesttest::LoggedSince(start);
    // An assertion that stops the test, because front() and back() on an empty vector are
    // undefined.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.front(), "Round 1");
    EXPECT_EQ(lines.back(), "Round END");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Player Dead Meat died"), 1);
    // The loser's health may drop below zero, so the check is not for exactly 0.
    EXPECT_LE(m_first->Property<int>(kel::structure::Key("Health"))->Value(), 0);
    EXPECT_GT(m_second->Property<int>(kel::structure::Key("Health"))->Value(), 0);
}

TEST_F(MockController, FighterWithoutHealthEndsTheFightAtOnce) {
    MockKObjectController& controller = Arena();
    m_first->SetProperty<int>(kel::structure::Key("Health"), 0);
    controller.RefreshMembers();
    const std::size_t start = testsupport::EngineLog().size();
    controller.FightOneOnOne();
    // The closing line alone is expected: with health at 0 from the start, no "Round 1" is logged.
    EXPECT_EQ(selftesttest::LoggedSince(start), std::vector<std::string>{"Round END"});
}

TEST_F(MockController, FewerThanTwoFightersFightNothing) {
    MockKObjectController& controller = Arena(false);
    controller.RefreshMembers();
    const std::size_t start = testsupport::EngineLog().size();
    controller.FightOneOnOne();
    // Unlike a fight that ends at once, this one does not even log "Round END".
    EXPECT_TRUE(selftesttest::LoggedSince(start).empty());
}

}  // namespace
