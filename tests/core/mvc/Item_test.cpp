/*
 * Checks the transform state of an item: position, rotation and scale each have a property and a
 * signal, start at neutral values and announce only real changes. A recorder on ChangedSignal
 * counts what InitTransforms and the single setters emit.
 */
#include "core/mvc/Item.h"

#include <gtest/gtest.h>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/stats/StatTestSupport.h"

using kel::basic::KObject;
using kel::mvc::Item;
using kel::structure::Key;
using platform::Quaternion;
using platform::Vector3;
using stattest::Recorder;

TEST(Item, ANewItemSitsAtTheOriginUnrotatedAtScaleOne) {
    auto item = KObject::Make<Item>(Key("Item"));
    EXPECT_EQ(item->Position(), (Vector3{0.0F, 0.0F, 0.0F}));
    EXPECT_EQ(item->Rotation(), (Quaternion{0.0F, 0.0F, 0.0F, 1.0F}));
    EXPECT_EQ(item->Scale(), (Vector3{1.0F, 1.0F, 1.0F}));
    const auto& keys = kel::mvc::Keys::Transform();
    for (const Key& key : {keys.Position, keys.Rotation, keys.Scale}) {
        EXPECT_TRUE(item->HasProperty(key)) << key.FullPath();
        EXPECT_TRUE(item->HasSignal(key)) << key.FullPath();
    }
    // An item reports the same type key as a plain component, so this key does not tell the two
    // apart.
    EXPECT_EQ(item->Type().Type(), Key("KComponent"));
}

TEST(Item, InitTransformsEmitsOncePerTransformThatChanges) {
    Recorder onChanged;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto item = KObject::Make<Item>(Key("Item"));
    item->Connect(subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, onChanged.Slot());

    // These are the starting values, so nothing is emitted.
    item->InitTransforms(Vector3::Zero(), Quaternion::Identity(), Vector3::One());
    EXPECT_EQ(onChanged.Count(), 0u);

    item->InitTransforms(Vector3{1.0F, 2.0F, 3.0F}, Quaternion::Identity(),
                         Vector3{2.0F, 2.0F, 2.0F});
    // The rotation is again the identity, so three arguments give two signals, position first and
    // scale second.
    ASSERT_EQ(onChanged.Count(), 2u);
    EXPECT_EQ(onChanged.ValueAt<Vector3>(0), (Vector3{1.0F, 2.0F, 3.0F}));
    EXPECT_EQ(onChanged.ValueAt<Vector3>(1), (Vector3{2.0F, 2.0F, 2.0F}));

    // A half turn about y: y is sin 90° = 1 and w is cos 90° = 0.
    item->SetRotation(Quaternion{0.0F, 1.0F, 0.0F, 0.0F});
    EXPECT_EQ(onChanged.Count(), 3u);
    EXPECT_EQ(item->Rotation(), (Quaternion{0.0F, 1.0F, 0.0F, 0.0F}));
}
