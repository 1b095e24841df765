// The node overview over the library's lane map: node labels and lane connections, one icon
// per unit on a node (again for a unit that comes back), and the choice of a node or none.

#include "gameflow/minimap/engine/NodeOverview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "platform/engine/Template.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Keys.h"

namespace {

using kel::structure::Key;
using vandrel::minimap::engine::MapUnitKBehavior;
using vandrel::minimap::engine::MegaMapKBehavior;
using vandrel::minimap::engine::MegaMapNodeKBehavior;

// Build sets m_overview and ViewOf reads through it, so every test calls Build before it looks up
// a view. The pointer is a plain one and nothing here frees the behaviour.
class NodeOverviewTest : public battlefieldtest::MapTest {
protected:
    // The map is loaded first because Init is handed its level. The layout and the three templates
    // are set before Init, since the tests read the node views as soon as it returns, with no
    // frame stepped in between.
    MegaMapKBehavior& Build() {
        LoadMap();
        platform::SceneObject* root = Engine().CreateObject("MegaMap");
        m_overview = root->AddBehavior<MegaMapKBehavior>();
        m_overview->SetLaneLayout(Engine().CreateObject("Lanes", root));
        m_overview->SetLaneTemplate(
            std::make_shared<platform::Template>("Lane", [](platform::SceneObject&) {}));
        m_overview->SetNodeTemplate(
            std::make_shared<platform::Template>("Node", [](platform::SceneObject& a_root) {
                // Every node made from this template gets its own Units and Connection objects
                // below its root, so no two nodes share them.
                auto* view = a_root.AddBehavior<MegaMapNodeKBehavior>();
                platform::Engine& engine = a_root.GetEngine();
                view->SetUnitLayout(engine.CreateObject("Units", &a_root));
                view->SetConnectionObject(engine.CreateObject("Connection", &a_root));
            }));
        m_overview->SetUnitTemplate(std::make_shared<platform::Template>(
            "Unit", [](platform::SceneObject& a_root) { a_root.AddBehavior<MapUnitKBehavior>(); }));
        m_overview->Init(&Map().Level());
        return *m_overview;
    }
    // Looks a view up by the node it shows and not by its place in the list, as the list starts
    // with node 4 of lane 0. Without a match the result is null.
    MegaMapNodeKBehavior* ViewOf(int a_lane, int a_node) {
        for (const auto& view : m_overview->NodeViews()) {
            if (view.Get()->ShownNode() == Map().NodeAt(a_lane, a_node)) {
                return view.Get();
            }
        }
        return nullptr;
    }
    static void Release(kel::ui::Button& a_button) {
        EXPECT_TRUE(
            uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
    }

    MegaMapKBehavior* m_overview = nullptr;
};

TEST_F(NodeOverviewTest, InnerNodesReadTheirIndexAndConnectionsNameTheNextLane) {
    Build();
    // Three lanes of five nodes give the 15 views.
    ASSERT_EQ(m_overview->NodeViews().size(), 15U);
    const std::string lane1 = Map().LaneAt(1)->Name();
    EXPECT_EQ(m_overview->NodeViews().front().Get()->ShownNode(), Map().NodeAt(0, 4))
        << "each lane from its last node";
    // The end nodes 0 and 4 read the bare lane name, while node 2 between them adds its index as
    // ".2".
    EXPECT_EQ(ViewOf(1, 0)->NodeLabel()->Text(), lane1);
    EXPECT_EQ(ViewOf(1, 2)->NodeLabel()->Text(), lane1 + ".2");
    EXPECT_EQ(ViewOf(1, 4)->NodeLabel()->Text(), lane1);
    // A connection is named on the node of the lower lane, that lane first: node 3 of lane 1 names
    // lanes 1 and 2.
    EXPECT_EQ(ViewOf(1, 3)->ConnectionLabel()->Text(), lane1 + " <> " + Map().LaneAt(2)->Name());
    EXPECT_EQ(ViewOf(0, 2)->ConnectionLabel()->Text(), Map().LaneAt(0)->Name() + " <> " + lane1);
    EXPECT_EQ(ViewOf(1, 1)->ConnectionLabel()->Text(), "") << "no connection there";
    EXPECT_EQ(ViewOf(2, 3)->ConnectionLabel()->Text(), "") << "the last lane shows none";
}

TEST_F(NodeOverviewTest, AUnitThatLeavesLosesItsIconAndGetsOneAgainWhenItComesBack) {
    Build();
    auto unit = battlefieldtest::MakeActor("Scout");
    auto* view = ViewOf(1, 2);
    Map().SlotAt(1, 2, 0)->Occupy(unit);
    ASSERT_EQ(view->UnitIcons().size(), 1U);
    EXPECT_EQ(view->UnitIcons().front()->Actor(), unit);
    Map().SlotAt(1, 2, 0)->Free();
    // The icon appears within Occupy, but its removal is checked only after a frame has run.
    StepFrames(1);
    EXPECT_TRUE(view->UnitIcons().empty());
    // The unit comes back to slot 1 instead of slot 0, so the icon has to follow the node and not
    // one slot.
    Map().SlotAt(1, 2, 1)->Occupy(unit);
    ASSERT_EQ(view->UnitIcons().size(), 1U);
    EXPECT_EQ(view->UnitIcons().front()->Actor(), unit);
}

TEST_F(NodeOverviewTest, ChoosingANodeOrAbortingSetsSelectedAndClosesTheOverview) {
    auto& overview = Build();
    EXPECT_EQ(overview.SelectedNode(), nullptr);
    overview.Show();
    Release(*ViewOf(2, 1)->SelectionButton());
    EXPECT_EQ(overview.SelectedNode(), Map().NodeAt(2, 1));
    EXPECT_FALSE(overview.Object().ActiveSelf());
    overview.Show();
    EXPECT_TRUE(overview.Object().ActiveSelf());
    Release(*overview.AbortButton());
    // Aborting clears the earlier choice of node 1 in lane 2, so null stands both for nothing
    // chosen yet and for an abort.
    EXPECT_EQ(overview.SelectedNode(), nullptr);
    EXPECT_FALSE(overview.Object().ActiveSelf());
}

}  // namespace
