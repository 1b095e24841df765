// The engine side of node views: the street of the offered node follows the view's load,
// selection, intermediate mark and unload, and the cube stands on the node.

#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"

#include <gtest/gtest.h>

#include <memory>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/engine/NodeViewKBehavior.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/renderer/MaterialSwitcher.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using kel::basic::KObject;
using kel::game::map::engine::NodeViewKBehavior;
using kel::game::target::NodeTargetView;
using kel::game::target::engine::NodeTargetViewKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using platform::SceneObject;

// Short form for the signal keys. A street names its state with keys from this same table, so the
// tests compare State() directly with Loaded, Selected, Deselected and Unloaded.
const kel::basic::Keys::SignalKeys& States() {
    return kel::basic::Keys::Signal();
}

// A view in model mode under the parent.
template <class V>
V* Part(SceneObject& a_parent, const char* a_name) {
    auto* part = platform::Engine::Current().CreateObject(a_name, &a_parent)->AddBehavior<V>();
    part->SetModelMode(true);
    return part;
}

// Node 2 of lane 0 carries a street; the engine view is bound to a node view model.
class NodeTargetViewKBehaviorTest : public battlefieldtest::TargetTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: Engine() and At() are used from the next line on.
        TargetTest::SetUp();
        // The street is a child object of the node that Load() offers later, and the tests expect
        // the engine view to find it from that node.
        SceneObject* streetObject = Engine().CreateObject("Street", &At(0, 2)->Object());
        renderer = streetObject->AddBehavior<platform::MeshRenderer>();
        // Asphalt is the street's own material. It is in place before the switcher and the node
        // view are added, and it has to be back once the view is unloaded.
        renderer->SetMaterial(asphalt);
        streetObject->AddBehavior<kel::basic::renderer::MaterialSwitcher>();
        street = streetObject->AddBehavior<NodeViewKBehavior>();

        SceneObject* root = Engine().CreateObject("NodeTargetView");
        root->AddBehavior<platform::RectTransform>();
        engineView = root->AddBehavior<NodeTargetViewKBehavior>();
        engineView->SetModelMode(true);
        engineView->SetOverView(Part<KComponentKBehavior>(*root, "OverView"));
        engineView->SetDetailView(Part<KComponentKBehavior>(*root, "DetailView"));
        engineView->SetSelectionButton(Part<KComponentKBehavior>(*root, "SelectionButton"));
        engineView->SetLabels(Part<KComponentKBehavior>(*root, "OverviewNameLabel"),
                              Part<KComponentKBehavior>(*root, "DetailNameLabel"),
                              Part<KComponentKBehavior>(*root, "DetailDescription"));
        cube = Part<kel::mvc::engine::ItemKBehavior>(*root, "TargetCube");
        engineView->SetCube(cube);
        // The order of the arguments matters: the first material is shown while the street is
        // selected, the second while it is merely loaded.
        engineView->SetMaterials(selected, loaded);
        view = KObject::Make<NodeTargetView>(Key("Node"));
        // Binding comes last, when the parts, the cube and the materials are already set. The
        // assertion after it stops a test early if the engine view did not accept the view.
        engineView->SetComponent(view);
        ASSERT_EQ(engineView->KComponent(), view);
    }
    void Load() {
        // Offers node 2 of lane 0, reached from slot 0 of node 1 in the same lane, with that node
        // as the single entry of the node list.
        view->Load(At(0, 2), Map().SlotAt(0, 1, 0), kel::game::map::Keys::Direction().Forward,
                   {At(0, 2)}, 1);
    }

    NodeTargetViewKBehavior::MaterialPtr asphalt = std::make_shared<platform::Material>("Asphalt");
    NodeTargetViewKBehavior::MaterialPtr selected =
        std::make_shared<platform::Material>("Selected");
    NodeTargetViewKBehavior::MaterialPtr loaded = std::make_shared<platform::Material>("Loaded");
    // These pointers are null until SetUp() fills them. The materials and the view are shared, so
    // the fixture keeps them alive for the whole test.
    platform::MeshRenderer* renderer = nullptr;
    NodeViewKBehavior* street = nullptr;
    NodeTargetViewKBehavior* engineView = nullptr;
    kel::mvc::engine::ItemKBehavior* cube = nullptr;
    std::shared_ptr<NodeTargetView> view;
};

TEST_F(NodeTargetViewKBehaviorTest, NothingReachesAStreetBeforeTheViewIsLoaded) {
    // The press and the mark both come before Load(), when the view has no node yet. They must
    // neither fail nor be stored up for a street that is found later.
    battlefieldtest::Press(view);
    view->SetIntermediateNode(true);
    EXPECT_EQ(engineView->NodeView(), nullptr);
    EXPECT_EQ(street->State(), States().Unloaded);
}

TEST_F(NodeTargetViewKBehaviorTest, TheStreetFollowsLoadSelectionMarkAndUnload) {
    Load();
    EXPECT_EQ(engineView->NodeView(), street);
    EXPECT_EQ(street->State(), States().Loaded);
    // Loading alone already replaces the asphalt; no selection is needed for that.
    EXPECT_EQ(renderer->GetMaterial(), loaded) << "the template's materials";

    battlefieldtest::Press(view);
    EXPECT_EQ(street->State(), States().Selected);
    EXPECT_EQ(renderer->GetMaterial(), selected);
    // Setting and clearing the mark during a selection must not end the selection. What clearing
    // leads to depends on the view: Selected here, Loaded further down where the view is not
    // selected.
    view->SetIntermediateNode(true);
    view->SetIntermediateNode(false);
    EXPECT_EQ(street->State(), States().Selected) << "still selected";
    view->Deselect();
    EXPECT_EQ(street->State(), States().Loaded);

    // The mark alone, without a press, gives the street the same Selected state as a real
    // selection.
    view->SetIntermediateNode(true);
    EXPECT_EQ(street->State(), States().Selected) << "a node on the path";
    view->SetIntermediateNode(false);
    EXPECT_EQ(street->State(), States().Loaded);

    // Unloading leaves the street in Deselected and not in Unloaded, the state it had before the
    // first load.
    view->Unload();
    EXPECT_EQ(street->State(), States().Deselected);
    EXPECT_EQ(renderer->GetMaterial(), asphalt);
}

TEST_F(NodeTargetViewKBehaviorTest, UnbindingDeselectsTheStreet) {
    Load();
    // The view itself stays loaded here; only the engine view lets go of it. That must be enough
    // to deselect the street, and later signals of the view must no longer reach it.
    engineView->RemoveComponent();
    EXPECT_EQ(street->State(), States().Deselected);
    view->SetIntermediateNode(true);
    EXPECT_EQ(street->State(), States().Deselected) << "no longer followed";
}

TEST_F(NodeTargetViewKBehaviorTest, TheCubeStandsOnTheNode) {
    Load();
    // The cube is compared only after one frame has run, because it is placed during the frame and
    // not by Load().
    StepFrames(1);
    EXPECT_EQ(cube->Object().Position(), At(0, 2)->Object().Position());
}

TEST_F(NodeTargetViewKBehaviorTest, AViewOfAnotherKindIsRefused) {
    // The view bound in SetUp() is taken off first, so that a null component at the end can only
    // mean that the new one was refused.
    engineView->RemoveComponent();
    // A plain TargetView is the base kind; the engine view under test accepts a NodeTargetView.
    engineView->SetComponent(KObject::Make<kel::game::target::TargetView>(Key("Plain")));
    EXPECT_EQ(engineView->KComponent(), nullptr);
}

}  // namespace
