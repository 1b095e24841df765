// Target views as models: the parts a press and a deselection switch, and what the lane and
// node views make of what they are loaded with.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/ArrowTargetView.h"
#include "battlefield/game/target/LaneTargetView.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/ui/ColorTable.h"

namespace {

using battlefieldtest::Press;
using kel::basic::KObject;
using kel::game::target::LaneTargetView;
using kel::game::target::NodeTargetView;
using kel::game::target::TargetView;
using kel::structure::Key;
using platform::Vector3;

// Overview part, detail part, Selected.
std::vector<bool> PartsOf(const TargetView& a_view) {
    return {a_view.OverView()->ObjectEnabled(), a_view.DetailView()->ObjectEnabled(),
            a_view.Selected()};
}

// Compares each axis on its own, so a failure names the one that is off, and allows for float
// rounding.
void ExpectNear(const Vector3& a_actual, const Vector3& a_expected) {
    EXPECT_FLOAT_EQ(a_actual.x, a_expected.x);
    EXPECT_FLOAT_EQ(a_actual.y, a_expected.y);
    EXPECT_FLOAT_EQ(a_actual.z, a_expected.z);
}

class TargetViewTest : public battlefieldtest::TargetTest {};

TEST_F(TargetViewTest, PressSwapsToTheDetailPartDeselectSwapsBackUnloadDeselectsAndAnnounces) {
    const auto view = KObject::Make<TargetView>(Key("View"));
    EXPECT_EQ(PartsOf(*view), (std::vector<bool>{true, false, false}));
    // Only the pointer's release over the button selects.
    for (const char* kind : {"Pressed", "Clicked", "Entered", "Exited"}) {
        (void)uitest::Write(*view->SelectionButton(), uitest::MakeState(Key(kind)));
    }
    EXPECT_EQ(PartsOf(*view), (std::vector<bool>{true, false, false}));

    Press(*view);
    EXPECT_EQ(PartsOf(*view), (std::vector<bool>{false, true, true}));
    view->Deselect();
    EXPECT_EQ(PartsOf(*view), (std::vector<bool>{true, false, false}));

    // Selected once more, so that Unload has a selection to undo.
    Press(*view);
    int unloaded = 0;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    ASSERT_TRUE(view->Connect(listener.get(), kel::basic::Keys::Signal().Unloaded,
                              kel::basic::SlotDelegate([&](const auto&) {
                                  // Checked inside the slot: the view has to be deselected before
                                  // it announces the unloading, not merely afterwards.
                                  EXPECT_FALSE(view->Selected());
                                  ++unloaded;
                              })));
    view->Unload();
    // Also proves that the slot ran; without it the check inside could be skipped unnoticed.
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(PartsOf(*view), (std::vector<bool>{true, false, false}));
}

TEST_F(TargetViewTest, ActorViewTakesTheSlotPositionAtLoadAndShowsTheUnit) {
    const auto unit = PlaceTyped("Unit", "TestUnit", player0, 2, 3);
    const auto view = KObject::Make<kel::game::target::ActorTargetView>(Key("View"));
    view->Load(unit);
    // On the fixture map lanes lie 200 apart on x and nodes 100 apart on z, so lane 2, node 3 is
    // at 400 and 300.
    ExpectNear(view->Position(), Vector3{400, 0, 300});
    EXPECT_EQ(view->Target(), unit.get());
    EXPECT_EQ(view->PropertyAccess()->Id(), Key("PropertyAccessViewControl"));
    EXPECT_EQ(view->PropertyAccess()->LoadedPropertyAccess(), unit);

    // The view follows camera moves, not unit moves.
    ASSERT_TRUE(unit->Move(Map().SlotAt(2, 4, 0)));
    // The unit's new node lies at z 400; the view stays at 300 because the position was taken at
    // load.
    ExpectNear(view->Position(), Vector3{400, 0, 300});
}

// One row of the table: where the view is loaded, for which side, and the geometry expected from
// it.
struct LaneCase {
    const char* name;
    int node;
    bool player1;  // else player 0 (facing Forward)
    // The cube's z scale. The rows fit 100 for each node in reach plus 200: four nodes give 600, a
    // single one 300.
    float cubeDepth;
    // The middle of the nodes in reach, moved 50 in the facing direction. Forward from node 1 that
    // is (100 + 400) / 2 + 50 = 300; backward from node 3 it is (300 + 0) / 2 - 50 = 100.
    Vector3 centre;
    // Halfway to the next node in the facing direction: 150 from node 1 forward, 250 from node 3
    // backward. At the end of the lane there is no next node, and the view stays on its own, at
    // 400 or 0.
    Vector3 position;
};

TEST_F(TargetViewTest, LaneViewSizesAndPlacesTheCubeOverTheReachInTheSidesFacing) {
    const LaneCase cases[] = {
        // Index 1 of five nodes facing Forward: four nodes, centre between it and the last.
        {"forward", 1, false, 600, {200, 0, 300}, {200, 0, 150}},
        {"forward at the end", 4, false, 300, {200, 0, 450}, {200, 0, 400}},
        // Facing Backward the reach mirrors: index + 1 nodes towards the first node.
        {"backward", 3, true, 600, {200, 0, 100}, {200, 0, 250}},
        {"backward at the start", 0, true, 300, {200, 0, -50}, {200, 0, 0}},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = KObject::Make<LaneTargetView>(Key("Lane"));
        // The enemy list is empty because the size and place of the cube depend on the node and
        // the facing alone.
        view->Load(At(1, c.node), c.player1 ? player1.get() : player0.get(), {});
        EXPECT_EQ(view->Payload(), Map().LaneAt(1));
        EXPECT_EQ(view->OverViewNameLabel()->Text(), "Lane1");
        EXPECT_EQ(view->DetailNameLabel()->Text(), "Lane1");
        ExpectNear(view->TargetCube()->Scale(), Vector3{100, 75, c.cubeDepth});
        ExpectNear(view->LaneCenter(), c.centre);
        ExpectNear(view->Position(), c.position);
    }
}

TEST_F(TargetViewTest, LaneViewListsTheEnemiesAndShowsTheCubeOnlyWhileSelected) {
    const auto view = KObject::Make<LaneTargetView>(Key("Lane"));
    const auto first = PlaceTyped("E1", "Vuzu.Lectus", player1, 1, 2);
    const auto second = PlaceTyped("E2", "Council.Legion", player1, 1, 3);
    view->Load(At(1, 1), player0.get(), {first, second});
    // The text is ready after Load, before any press, and keeps the order of the list passed in.
    EXPECT_EQ(view->DetailDescription()->Text(),
              "Vuzu.Lectus\nCouncil.Legion\n");
    EXPECT_FALSE(view->TargetCube()->ObjectEnabled());
    Press(*view);
    EXPECT_TRUE(view->TargetCube()->ObjectEnabled());
    view->Deselect();
    EXPECT_FALSE(view->TargetCube()->ObjectEnabled());
}

TEST_F(TargetViewTest, NodeViewIsNamedByItsIndicesAndListsTheOccupantsOnSelection) {
    const auto view = KObject::Make<NodeTargetView>(Key("Node"));
    int loaded = 0;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    ASSERT_TRUE(view->Connect(listener.get(), kel::basic::Keys::Signal().Loaded,
                              kel::basic::SlotDelegate([&](const auto&) { ++loaded; })));
    (void)PlaceTyped("A", "Council.Gladius", player0, 0, 2, 0);
    (void)PlaceTyped("B", "Council.Legion", player0, 0, 2, 2);
    (void)PlaceTyped("Next", "Vuzu.Armatus", player1, 0, 3, 0);

    view->Load(At(0, 2), Map().SlotAt(0, 1, 0), kel::game::map::Keys::Direction().Forward,
               {At(0, 2)}, 1);
    EXPECT_EQ(loaded, 1);
    // The node index comes first, then the lane; the detail label puts "Node " in front of the
    // same name.
    EXPECT_EQ(view->OverViewNameLabel()->Text(), "N2.L0");
    EXPECT_EQ(view->DetailNameLabel()->Text(), "Node N2.L0");
    ExpectNear(view->Position(), Vector3{0, 0, 200});

    Press(*view);
    // The occupants are read from the node's slots, 0 and then 2. With an area of 1 the unit on
    // the neighbouring node 3 is not listed.
    EXPECT_EQ(view->DetailDescription()->Text(),
              "Council.Gladius\nCouncil.Legion\n");
    EXPECT_FALSE(view->TargetCube()->ObjectEnabled());

    // An area above 1 lists the nodes around (not the node itself) and shows the cube.
    view->Load(At(0, 2), Map().SlotAt(0, 1, 0), kel::game::map::Keys::Direction().Forward,
               {At(0, 2)}, 2);
    // The view is still selected from the press above, and a press on a selected view changes
    // nothing, so it is deselected to let the next one build the list anew.
    view->Deselect();
    Press(*view);
    // The two units on the node itself drop out, and the one on node 3 takes their place.
    EXPECT_EQ(view->DetailDescription()->Text(), "Vuzu.Armatus\n");
    EXPECT_TRUE(view->TargetCube()->ObjectEnabled());
    ExpectNear(view->TargetCube()->Scale(), Vector3{100, 75, 500});
}

TEST_F(TargetViewTest, HideUiHidesBothPartsAndDeselectClearsTheIntermediateMark) {
    const auto view = KObject::Make<NodeTargetView>(Key("Node"));
    view->SetIntermediateNode(true);
    view->HideUI();
    EXPECT_FALSE(view->OverView()->ObjectEnabled());
    EXPECT_FALSE(view->DetailView()->ObjectEnabled());
    // Hiding must not touch the mark: the start node of a movement offer is hidden and still
    // marked as part of the path.
    EXPECT_TRUE(view->IntermediateNode());
    view->Deselect();
    EXPECT_FALSE(view->IntermediateNode());
}

// A colour table that answers red for every name and records the names asked.
class RedTable : public kel::ui::IColorTable {
public:
    [[nodiscard]] platform::Color FindColor(const Key& a_name) const override {
        // The lookup is const in the interface, so the list it records into has to be mutable.
        names.push_back(a_name.FullPath());
        return platform::Color{1, 0, 0, 1};
    }
    mutable std::vector<std::string> names;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

TEST_F(TargetViewTest, OverviewViewColoursItselfFromTheInstalledTableWhileItLives) {
    auto configured = KObject::Make<battlefieldtest::TestFaction>(
        std::make_shared<kel::game::unit::FactionConfiguration>(
            battlefieldtest::Player0(), Key(), Key(), Key(), Key("Blue"),
            kel::game::map::Position(), Key(), nullptr),
        0, nullptr);
    const auto unit = PlaceTyped("Unit", "TestUnit", configured, 1, 0);
    RedTable table;
    {
        // The table is installed for this block only; leaving it takes the table out again,
        // although the object itself lives on.
        const kel::ui::InstalledColorTable::Scope installed({&table, table.life});
        const auto view = KObject::Make<kel::game::target::OverviewTargetView>(Key("View"));
        view->Load(unit);
        EXPECT_EQ(view->PropertyAccess()->LoadedPropertyAccess(), unit);
        // Of the keys in the configuration the view asks for "Blue" alone, and asks once.
        EXPECT_EQ(table.names, (std::vector<std::string>{"Blue"}));
        // Red for a faction configured as "Blue" shows that the colour is the table's answer and
        // not derived from the name.
        EXPECT_FLOAT_EQ(view->FactionColor().r, 1.0F);
    }
    // Without a table every name is missing: grey, and the table's error.
    testsupport::ClearEngineLog();
    const auto view = KObject::Make<kel::game::target::OverviewTargetView>(Key("View"));
    view->Load(unit);
    EXPECT_FLOAT_EQ(view->FactionColor().r, 0.5F);
    EXPECT_EQ(testsupport::EngineLogCount("ColorDB cannot find Color Blue"), 1U);
    // Still the one name from the block, so the second view did not ask the table that had been
    // taken out.
    EXPECT_EQ(table.names.size(), 1U);
}

TEST_F(TargetViewTest, ArrowTakesAColourNameOnlyFromAKeyProperty) {
    const auto arrow = KObject::Make<kel::game::target::ArrowTargetView>(Key("Arrow"));
    const auto overview = KObject::Make<kel::game::target::OverviewTargetView>(Key("Overview"));
    arrow->Load(overview);
    EXPECT_EQ(arrow->Payload(), overview);
    // The overview view has a colour, but not as a key, so the arrow's colour name stays null.
    EXPECT_EQ(arrow->Color(), Key::Null());
    EXPECT_EQ(arrow->Target(), nullptr);

    const auto other = KObject::Make<kel::game::target::ArrowTargetView>(Key("Other"));
    // An arrow's colour is a key, so loading one arrow with another passes the name on.
    other->SetColor(Key("Red"));
    arrow->Load(other);
    EXPECT_EQ(arrow->Color(), Key("Red"));
}

}  // namespace
