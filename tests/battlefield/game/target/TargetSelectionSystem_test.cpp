// The selection system: which system is active after each offer, what Hide removes, and the
// mirrored selection.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace {

using battlefieldtest::Press;
using kel::basic::KObject;
using kel::game::target::AbstractTargetSystem;
using kel::game::target::TargetSelectionSystem;
using kel::game::target::TargetViewPtr;

// Drives one selection system through its kinds of offer and checks which target system is active,
// which views remain and what the selection reports. An offer is loaded first, then a view of the
// active system is pressed, and the press has to come out at the selection system as its own
// Selected signal. The fixture listens to that signal for the whole test and keeps what the
// selection reported each time. Arrows live in a system of their own and are checked beside the
// active one.
class TargetSelectionSystemTest : public battlefieldtest::TargetTest {
protected:
    // Sets A on node 0 of lane 1, with the enemies E1 on node 1 and E3 on node 3. A range of 4
    // from A finds both, a range of 1 only E1; the expected view counts rest on this.
    void SetUp() override {
        TargetTest::SetUp();
        attacker = Place("A", player0, 1, 0, 0);
        near = Place("E1", player1, 1, 1, 0);
        (void)Place("E3", player1, 1, 3, 0);
        selection = KObject::Make<TargetSelectionSystem>(nullptr);
        ASSERT_TRUE(selection->Connect(listener.get(), kel::basic::Keys::Signal().Selected,
                                       kel::basic::SlotDelegate([this](const auto&) {
                                           // Reads the selection while the signal is being sent,
                                           // so the new view must already be in place by then.
                                           mirrored.push_back(selection->SelectedTargetView());
                                       })));
    }
    // Needs an active system, as the pointer is used unchecked; after Hide it is null.
    [[nodiscard]] const std::vector<TargetViewPtr>& ActiveViews() const {
        return selection->ActiveTargetSystem()->TargetViews();
    }

    // Looks up player1 at the time of the call, not when the fixture is built.
    const battlefieldtest::TargetFilter enemiesOf0{
        [this](const kel::game::unit::Actor& a_unit) { return a_unit.Faction() == player1; }};
    kel::game::unit::ActorPtr attacker;
    kel::game::unit::ActorPtr near;
    std::shared_ptr<TargetSelectionSystem> selection;
    std::shared_ptr<battlefieldtest::Listener> listener =
        KObject::Make<battlefieldtest::Listener>();
    std::vector<TargetViewPtr> mirrored;
};

TEST_F(TargetSelectionSystemTest, UnitOfferBringsArrowsAndHideRemovesBothAndTheSelection) {
    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // Held by reference, so the check after Hide sees the arrow system's own list become empty and
    // not an old copy.
    const auto& arrows = selection->ArrowTargetSystem()->TargetViews();
    EXPECT_EQ(arrows.size(), 2U);
    // Units are offered farthest first: index 0 is E3, index 1 is E1, the unit kept in near.
    Press(ActiveViews()[1]);
    EXPECT_EQ(selection->Selected(), near.get());

    selection->Hide();
    EXPECT_EQ(selection->ActiveTargetSystem(), nullptr);
    EXPECT_TRUE(arrows.empty());
    EXPECT_EQ(selection->Selected(), nullptr);
    EXPECT_EQ(selection->SelectedTargetView(), nullptr);
}

TEST_F(TargetSelectionSystemTest, AFailedUnitSearchKeepsThePreviousOfferOnScreen) {
    selection->LoadEmptyForwardNodeBranch(attacker, 2);
    const auto nodeSystem = selection->ActiveTargetSystem();
    const std::size_t offered = nodeSystem->TargetViews().size();

    // B stands in lane 0, where no enemy is placed, so the search finds nothing and must leave the
    // active system alone.
    EXPECT_FALSE(selection->LoadUnitTargetsOnLane(Place("B", player0, 0, 0, 0), 1, &enemiesOf0));
    EXPECT_EQ(selection->ActiveTargetSystem(), nodeSystem);
    EXPECT_EQ(nodeSystem->TargetViews().size(), offered);
    EXPECT_TRUE(selection->ArrowTargetSystem()->TargetViews().empty());

    // A successful one hides the node offer.
    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    EXPECT_TRUE(nodeSystem->TargetViews().empty());
}

TEST_F(TargetSelectionSystemTest, OfferingTheActiveSystemAgainKeepsTheFreshViews) {
    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // The same system is loaded twice running. Were it hidden as the previous system after its new
    // views were made, the count would be 0 instead of 1.
    ASSERT_TRUE(selection->LoadUnitTargetsOnLane(attacker, 1, &enemiesOf0));
    EXPECT_EQ(ActiveViews().size(), 1U);
    EXPECT_EQ(selection->ArrowTargetSystem()->TargetViews().size(), 1U);

    ASSERT_TRUE(selection->LoadOverviewTargets({attacker, near}));
    ASSERT_TRUE(selection->LoadOverviewTargets({near}));
    EXPECT_EQ(ActiveViews().size(), 1U);
    EXPECT_TRUE(selection->ArrowTargetSystem()->TargetViews().empty());
}

TEST_F(TargetSelectionSystemTest, TheSelectionFollowsEveryKindOfSystem) {
    using Load = std::function<void()>;
    // The loads run one after another on the same selection, so from the second row on each also
    // has to replace the offer before it.
    const std::vector<std::pair<const char*, Load>> offers = {
        {"overview",
         [&] {
             (void)selection->LoadOverviewTargets({attacker, near});
         }},
        {"units", [&] { (void)selection->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0); }},
        {"nodes", [&] { selection->LoadNodeTargets(attacker, 4, &enemiesOf0); }},
        {"forward branch", [&] { selection->LoadEmptyForwardNodeBranch(attacker, 2); }},
        {"side nodes", [&] { selection->LoadEmptySideNodes(Place("S", player0, 1, 2, 2), 1); }},
        {"lane", [&] { selection->LoadLaneTargets(attacker->CurrentSlot()); }},
    };
    for (const auto& [name, load] : offers) {
        SCOPED_TRACE(name);
        load();
        ASSERT_NE(selection->ActiveTargetSystem(), nullptr);
        const TargetViewPtr last = ActiveViews().back();
        // Cleared after the load, so only signals caused by the press count; the comparison then
        // demands exactly one.
        mirrored.clear();
        Press(last);
        EXPECT_EQ(mirrored, std::vector<TargetViewPtr>{last});
        EXPECT_EQ(selection->Selected(), last->Target());
        EXPECT_NE(selection->Selected(), nullptr);
    }
}

}  // namespace
