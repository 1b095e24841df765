/*
 * Checks how position, rotation and scale pass between an Item and the object of its view. Binding
 * copies the object's values into the item; from then on changes of the item are applied to the
 * object, until RemoveComponent. Position is read as a local value but written as a world value,
 * while rotation and scale are local both ways.
 */
#include "core/mvc/engine/ItemKBehavior.h"

#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/stats/StatTestSupport.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

using kel::basic::KObject;
using kel::mvc::Item;
using kel::mvc::KComponent;
using kel::mvc::engine::ItemKBehavior;
using kel::structure::Key;
using platform::Quaternion;
using platform::Vector3;
using stattest::Recorder;

namespace {

class ItemKBehaviorTest : public viewtest::ViewTest {
protected:
    // An item view at local (1, 2, 3) under a parent at (10, 0, 0).
    ItemKBehavior* PlacedView() {
        platform::SceneObject* parent = Engine().CreateObject("Board");
        parent->SetPosition(Vector3{10.0F, 0.0F, 0.0F});
        auto* view = AddView<ItemKBehavior>("Piece", parent);
        // In world terms this is (11, 2, 3). The parent's offset makes the two spaces differ in x,
        // so a mix-up shows.
        view->Object().SetLocalPosition(Vector3{1.0F, 2.0F, 3.0F});
        return view;
    }
};

}  // namespace

// The item takes the local position at binding, and its later positions are world
// positions: the same numbers mean different places.
TEST_F(ItemKBehaviorTest, BindingReadsTheLocalPositionAndPositionChangesSetTheWorldPosition) {
    Recorder changes;
    ItemKBehavior* view = PlacedView();
    auto item = KObject::Make<Item>(Key("Piece"));
    // Connected before the binding, so that the emission caused by the binding itself is counted.
    item->Connect(m_listener.get(), kel::basic::Keys::Signal().ChangedSignal, changes.Slot());

    view->SetComponent(item);
    EXPECT_EQ(view->Item(), item);
    EXPECT_EQ(item->Position(), (Vector3{1.0F, 2.0F, 3.0F}));
    EXPECT_EQ(changes.Count(), 1u) << "only the position differed";

    // The item has held these numbers since the binding, so nothing is sent on. Applied as a world
    // position they would have moved the object from x = 11 to x = 1.
    item->SetPosition(Vector3{1.0F, 2.0F, 3.0F});
    EXPECT_EQ(changes.Count(), 1u) << "unchanged: no emission";
    EXPECT_EQ(view->Object().Position(), (Vector3{11.0F, 2.0F, 3.0F})) << "the object stays";

    item->SetPosition(Vector3{0.0F, 0.0F, 0.0F});
    EXPECT_EQ(view->Object().Position(), (Vector3{0.0F, 0.0F, 0.0F}));
    // World x = 0 under a parent at x = 10 gives local x = 0 - 10 = -10.
    EXPECT_EQ(view->Object().LocalPosition(), (Vector3{-10.0F, 0.0F, 0.0F}));
}

TEST_F(ItemKBehaviorTest, RotationAndScaleAreTakenAndSetAsLocalValues) {
    ItemKBehavior* view = PlacedView();
    // With the parent scaled by 2, a local scale of 3 is 6 in the world, so reading the wrong one
    // would show.
    view->Object().Parent()->SetLocalScale(Vector3{2.0F, 2.0F, 2.0F});
    // Not the identity, so the later change to the identity is a real change that must reach the
    // object.
    const Quaternion quarter{0.0F, 0.70710677F, 0.0F, 0.70710677F};
    view->Object().SetLocalRotation(quarter);
    view->Object().SetLocalScale(Vector3{3.0F, 3.0F, 3.0F});
    auto item = KObject::Make<Item>(Key("Piece"));

    view->SetComponent(item);
    EXPECT_EQ(item->Rotation(), quarter);
    EXPECT_EQ(item->Scale(), (Vector3{3.0F, 3.0F, 3.0F}));

    item->SetRotation(Quaternion::Identity());
    item->SetScale(Vector3{0.5F, 1.0F, 1.0F});
    EXPECT_EQ(view->Object().LocalRotation(), Quaternion::Identity());
    EXPECT_EQ(view->Object().LocalScale(), (Vector3{0.5F, 1.0F, 1.0F}));
}

TEST_F(ItemKBehaviorTest, AComponentThatIsNoItemIsRefusedAndLeavesTheViewUnbound) {
    ItemKBehavior* view = PlacedView();
    auto component = KObject::Make<KComponent>(Key("Piece"));

    view->SetComponent(component);
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_EQ(view->Item(), nullptr);
    EXPECT_FALSE(viewtest::Listens(*view, *component));
    EXPECT_TRUE(stattest::LogHasExactly(
        "cant set component of Noname.DefaultKObjectBehavior with Piece; it is no Item"));

    // A refused component leaves nothing behind that would block a later binding. CreateItem makes
    // an Item here, not a plain component as the basic view does.
    view->CreateItem();
    ASSERT_NE(view->Item(), nullptr) << "the refused view binds an item afterwards";
    EXPECT_EQ(view->Item()->Id(), Key("Piece"));
    EXPECT_EQ(view->KComponent(), view->Item());
}

TEST_F(ItemKBehaviorTest, AfterRemoveComponentTheItemNoLongerMovesTheObject) {
    ItemKBehavior* view = PlacedView();
    auto item = KObject::Make<Item>(Key("Piece"));
    view->SetComponent(item);
    view->RemoveComponent();
    EXPECT_EQ(view->Item(), nullptr);
    // If the item still reached the object, world (5, 5, 5) would become local (-5, 5, 5) under
    // the parent at x = 10.
    item->SetPosition(Vector3{5.0F, 5.0F, 5.0F});
    EXPECT_EQ(view->Object().LocalPosition(), (Vector3{1.0F, 2.0F, 3.0F}));
}
