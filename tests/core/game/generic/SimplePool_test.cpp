/*
 * Exercises a pool that makes scene objects from a template and reuses the ones given back. An
 * object taken out is active and, where a default parent is set, sits under it; a returned one is
 * switched off, parked under the return parent and queued. The fixture registers the template and
 * a second scene, and the tests build their pools on the running engine.
 */
#include "core/game/generic/SimplePool.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game/generic/SimplePoolBehavior.h"
#include "support/EngineTest.h"

using kel::game::generic::SimplePool;
using kel::game::generic::SimplePoolBehavior;
using platform::SceneObject;

namespace {

class SimplePoolTest : public testsupport::EngineTest {
protected:
    SimplePoolTest() {
        // The height of 5 is not a default, so a test can see whether reparenting kept the local
        // placement.
        m_row = AddTemplate("Row", [](SceneObject& a_root) {
            a_root.SetLocalPosition({0.0F, 5.0F, 0.0F});
        });
        AddScene("Next", [](platform::Scene&) {});
    }
    std::shared_ptr<platform::Template> m_row;
};

}  // namespace

TEST_F(SimplePoolTest, HandsOutReturnedObjectsFirstInFirstOut) {
    SceneObject* shelf = Engine().CreateObject("Shelf");
    SceneObject* list = Engine().CreateObject("List");
    // The second argument is the parent for returned objects, the third the parent for objects
    // handed out.
    SimplePool pool(m_row, shelf, list);
    SceneObject* x = pool.GetObject();
    SceneObject* y = pool.GetObject();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(x, y);
    EXPECT_EQ(x->Parent(), list);
    EXPECT_FLOAT_EQ(x->LocalPosition().y, 5.0F) << "local placement kept";

    pool.ReturnObject(x);
    pool.ReturnObject(y);
    EXPECT_FALSE(x->ActiveSelf());
    EXPECT_EQ(x->Parent(), shelf);

    // x went back before y, so it comes out first; a stack would give y here.
    EXPECT_EQ(pool.GetObject(), x);
    EXPECT_TRUE(x->ActiveSelf());
    EXPECT_EQ(x->Parent(), list);
    EXPECT_EQ(pool.GetObject(), y);
}

TEST_F(SimplePoolTest, ReturningTwiceQueuesOnce) {
    SimplePool pool(m_row, nullptr, nullptr);
    SceneObject* x = pool.GetObject();
    pool.ReturnObject(x);
    pool.ReturnObject(x);
    pool.ReturnObject(nullptr);
    EXPECT_EQ(pool.GetObject(), x);
    // Had the second return queued x again, this call would hand it out while its first user still
    // has it.
    EXPECT_NE(pool.GetObject(), x) << "not handed out to two users";
}

TEST_F(SimplePoolTest, WithoutDefaultParentObjectsStayUnderTheReturnParent) {
    SceneObject* shelf = Engine().CreateObject("Shelf");
    SimplePool pool(m_row, shelf, nullptr);
    SceneObject* x = pool.GetObject();
    EXPECT_EQ(x->Parent(), nullptr);
    pool.ReturnObject(x);
    EXPECT_EQ(pool.GetObject(), x);
    // Without a default parent, reuse does not move the object, so it stays where the return put
    // it.
    EXPECT_EQ(x->Parent(), shelf);
}

TEST_F(SimplePoolTest, ObjectsGoneWithTheirSceneAreReplaced) {
    SimplePool pool(m_row, nullptr, nullptr);
    SceneObject* x = pool.GetObject();
    // The raw pointer x dangles once the scene is gone; the Ref can still be tested and turns
    // false.
    const platform::Ref<SceneObject> first = x;
    pool.ReturnObject(x);
    auto load = Engine().Scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    ASSERT_FALSE(first);
    // The queue's only entry was x, so the pool has to pass over it and make a new object.
    SceneObject* fresh = pool.GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(SimplePoolTest, TheBehaviorMakesItsPoolOnceOverItsParent) {
    SceneObject* holder = Engine().CreateObject("Holder");
    auto* behaviour = holder->AddBehavior<SimplePoolBehavior>(m_row, holder);
    SimplePool& pool = behaviour->Pool();
    EXPECT_EQ(&behaviour->Pool(), &pool);
    SceneObject* x = pool.GetObject();
    EXPECT_EQ(x->Parent(), holder);
}
