// Node views (the street of a node in its four states) and the street piece of a node
// connection, which follows the views of its two ends.

#include "battlefield/game/map/engine/NodeViewKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeConnection.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/renderer/MaterialSwitcher.h"
#include "core/structure/Key.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::map::NodeConnection;
using kel::game::map::engine::NodeViewKBehavior;
using kel::structure::Key;
using MaterialPtr = NodeViewKBehavior::MaterialPtr;

const kel::basic::Keys::SignalKeys& States() {
    return kel::basic::Keys::Signal();
}

// A street: a renderer with its own material, a material switcher and a node view, under the
// parent object.
struct Street {
    NodeViewKBehavior* view = nullptr;
    platform::MeshRenderer* renderer = nullptr;
};

// Connection 0 joins node 2 of lane 0 and node 2 of lane 1; both nodes and the connection get a
// street, and the connection is enabled again so that it finds them.
class NodeViews : public battlefieldtest::MapTest {
protected:
    NodeViews() {
        LoadMap();
        a = MakeStreet(Map().NodeAt(0, 2)->Object());
        b = MakeStreet(Map().NodeAt(1, 2)->Object());
        connection = Engine().FindObjectOfType<NodeConnection>();
        own = MakeStreet(connection->Object());
        connection->SetEnabled(false);
        connection->SetEnabled(true);
    }
    Street MakeStreet(platform::SceneObject& a_parent) {
        platform::SceneObject* object = Engine().CreateObject("Street", &a_parent);
        Street street;
        street.renderer = object->AddBehavior<platform::MeshRenderer>();
        street.renderer->SetMaterial(asphalt);
        object->AddBehavior<kel::basic::renderer::MaterialSwitcher>();
        street.view = object->AddBehavior<NodeViewKBehavior>();
        return street;
    }
    // Puts the view in the state.
    static void Put(NodeViewKBehavior& a_view, const Key& a_state) {
        if (a_state == States().Selected) {
            a_view.Select();
        } else if (a_state == States().Loaded) {
            a_view.Load();
        } else {
            a_view.Deselect();
        }
    }
    // Both ends offered, so that the connection initialises its street.
    void LoadBothEnds() {
        for (const Street* end : {&a, &b}) {
            end->view->Init(selected, loaded);
            end->view->Load();
        }
    }

    MaterialPtr asphalt = std::make_shared<platform::Material>("Asphalt");
    MaterialPtr selected = std::make_shared<platform::Material>("Selected");
    MaterialPtr loaded = std::make_shared<platform::Material>("Loaded");
    Street a;
    Street b;
    Street own;
    NodeConnection* connection = nullptr;
};

TEST_F(NodeViews, AViewGoesThroughItsStatesAndMaterials) {
    NodeViewKBehavior* view = a.view;
    EXPECT_EQ(view->State(), States().Unloaded);
    int changes = 0;
    const auto listener = kel::basic::KObject::Make<battlefieldtest::Listener>();
    ASSERT_TRUE(view->Connect(
        listener.get(), kel::basic::Keys::Command().State,
        kel::basic::SlotDelegate(
            [&changes](const kel::basic::BasicSignalParameterPtr& /*a_change*/) { ++changes; })));

    view->Init(selected, loaded);
    view->Load();
    EXPECT_EQ(view->State(), States().Loaded);
    EXPECT_EQ(a.renderer->GetMaterial(), loaded);
    view->Select();
    EXPECT_EQ(view->State(), States().Selected);
    EXPECT_EQ(a.renderer->GetMaterial(), selected);
    view->Deselect();
    EXPECT_EQ(view->State(), States().Deselected);
    EXPECT_EQ(a.renderer->GetMaterial(), asphalt);
    view->Deselect();
    EXPECT_EQ(changes, 3) << "a set to the same state announces nothing";
}

TEST_F(NodeViews, OnlyTheFirstInitTakesMaterials) {
    a.view->Init(selected, loaded);
    a.view->Init(std::make_shared<platform::Material>("Other"), loaded);
    a.view->Select();
    EXPECT_EQ(a.renderer->GetMaterial(), selected);
}

TEST_F(NodeViews, AViewWithoutSwitcherChangesItsStateOnlyAndSaysWhy) {
    auto* bare = Engine().CreateObject("Bare")->AddBehavior<NodeViewKBehavior>();
    bare->Init(selected, loaded);
    bare->Select();
    EXPECT_EQ(bare->State(), States().Selected);
    EXPECT_EQ(bare->StreetMaterialSwitcher(), nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("NodeViewKBehavior Bare has no MaterialSwitcher below it"));
}

TEST_F(NodeViews, TheConnectionFindsItsThreeViews) {
    EXPECT_EQ(connection->OwnNodeView(), own.view);
    EXPECT_EQ(connection->NodeAView(), a.view);
    EXPECT_EQ(connection->NodeBView(), b.view);
}

TEST_F(NodeViews, ThePieceStaysUntilBothEndsAgreeOnce) {
    a.view->Init(selected, loaded);
    a.view->Load();  // Loaded and Unloaded, but the piece has no switcher yet
    EXPECT_EQ(own.view->State(), States().Unloaded);
    EXPECT_EQ(own.view->StreetMaterialSwitcher(), nullptr);
    b.view->Init(selected, loaded);
    b.view->Load();
    EXPECT_EQ(own.view->State(), States().Loaded);
    EXPECT_EQ(own.renderer->GetMaterial(), loaded) << "node A's materials";
}

TEST_F(NodeViews, ThePieceFollowsTheStateTableOfItsEnds) {
    LoadBothEnds();
    struct Case {
        Key a;
        Key b;
        Key expected;
    };
    const Key& sel = States().Selected;
    const Key& desel = States().Deselected;
    const Key& load = States().Loaded;
    const Case cases[] = {
        {sel, sel, sel},     {sel, load, load},   {desel, desel, desel},
        {load, desel, load}, {sel, desel, desel}, {load, load, load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.FullPath() + " and " + c.b.FullPath());
        Put(*b.view, c.b);
        Put(*a.view, c.a);
        EXPECT_EQ(own.view->State(), c.expected);
    }
}

// The Part's two cases against a fresh end: one node back to Unloaded is not reachable through
// the view, so a second view stands in as node B.
TEST_F(NodeViews, OneEndUnloadedGivesLoadedOrDeselected) {
    LoadBothEnds();
    Street fresh = MakeStreet(Map().NodeAt(1, 2)->Object());
    b.view->Object().SetActive(false);  // the fresh view is the one found below node B now
    connection->SetEnabled(false);
    connection->SetEnabled(true);
    ASSERT_EQ(connection->NodeBView(), fresh.view);

    a.view->Select();
    a.view->Load();
    EXPECT_EQ(own.view->State(), States().Loaded) << "Loaded and Unloaded";
    a.view->Select();
    EXPECT_EQ(own.view->State(), States().Deselected) << "Selected and Unloaded";
}

TEST_F(NodeViews, ADisabledConnectionFollowsNothing) {
    LoadBothEnds();
    connection->SetEnabled(false);
    a.view->Select();
    b.view->Select();
    EXPECT_EQ(own.view->State(), States().Loaded);
}

}  // namespace
