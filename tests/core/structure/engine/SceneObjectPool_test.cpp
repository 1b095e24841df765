/*
 * Runs pooled scene objects through the engine: a template is wrapped in an id, the pool makes or
 * reuses an object for it, and the entry on that object brings it back. The tests follow the
 * object's active state, its parent and its placement, and what happens when the scene, the pool
 * or the link to a pool is gone. SceneObjectPool takes an id at each call, while
 * SingleSceneObjectPool is bound to one template.
 */
#include "core/structure/engine/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/structure/GlobalPool.h"
#include "core/structure/Pool.h"
#include "core/structure/engine/IComponentViewRemover.h"
#include "core/structure/engine/KComponentKBehaviorPoolEntry.h"
#include "core/structure/engine/SceneObjectId.h"
#include "core/structure/engine/SingleSceneObjectPool.h"
#include "support/EngineTest.h"

using kel::structure::GlobalPool;
using kel::structure::Pool;
using kel::structure::engine::IComponentViewRemover;
using kel::structure::engine::KComponentKBehaviorPoolEntry;
using kel::structure::engine::SceneObjectId;
using kel::structure::engine::SceneObjectPool;
using kel::structure::engine::SceneObjectPoolEntry;
using kel::structure::engine::SingleSceneObjectPool;
using platform::SceneObject;

namespace {

// A view that counts how often it dropped its component.
class CountingView : public platform::Behavior, public IComponentViewRemover {
public:
    // Called through IComponentViewRemover when the object is returned; the count shows that it
    // happens once for each return.
    void RemoveComponent() override { ++removed; }
    int removed = 0;
};

class SceneObjectPoolTest : public testsupport::EngineTest {
protected:
    SceneObjectPoolTest() {
        m_bullet = AddTemplate("Bullet", [](SceneObject&) {});
        m_view = AddTemplate("View", [](SceneObject& a_root) {
            a_root.AddBehavior<CountingView>();
            // The template brings its own pool entry, so the pool has one to find on the object.
            a_root.AddBehavior<KComponentKBehaviorPoolEntry>();
        });
        // An empty scene, loaded by a test to make the objects of the scene before it go away.
        AddScene("Level", [](platform::Scene&) {});
    }
    std::shared_ptr<platform::Template> m_bullet;
    std::shared_ptr<platform::Template> m_view;
};

}  // namespace

TEST_F(SceneObjectPoolTest, ReturnedObjectsGoInactiveUnderTheirFirstParentAndComeBackActive) {
    Pool pool;
    SceneObject* holder = Engine().CreateObject("Holder");
    SceneObject* elsewhere = Engine().CreateObject("Elsewhere");
    SceneObjectPool objects(pool, holder);
    const auto id = std::make_shared<const SceneObjectId>(m_bullet);

    SceneObjectPoolEntry* entry = objects.Retrieve(id);
    ASSERT_NE(entry, nullptr);
    SceneObject& bullet = entry->Object();
    EXPECT_EQ(bullet.Parent(), holder);
    EXPECT_TRUE(bullet.ActiveSelf());

    // Moved away from the holder on purpose: the return has to undo the change of parent but leave
    // the local position as it is.
    bullet.SetParent(elsewhere, false);
    bullet.SetLocalPosition({1.0F, 2.0F, 3.0F});
    entry->ReturnToPool();
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_EQ(bullet.Parent(), holder);
    EXPECT_FLOAT_EQ(bullet.LocalPosition().y, 2.0F) << "local placement kept";

    // The same entry comes back, so the object is reused and switched on again, not built anew.
    EXPECT_EQ(objects.Retrieve(id), entry);
    EXPECT_TRUE(bullet.ActiveSelf());
}

TEST_F(SceneObjectPoolTest, IdsOfOneTemplateShareAQueueAndSameNamedTemplatesDoNot) {
    // Has the name of m_bullet but is another template object, so an id that compared names would
    // mix up the two.
    auto twin = std::make_shared<platform::Template>("Bullet", [](SceneObject&) {});
    const auto first = std::make_shared<const SceneObjectId>(m_bullet);
    const auto second = std::make_shared<const SceneObjectId>(m_bullet);
    const auto other = std::make_shared<const SceneObjectId>(twin);
    EXPECT_TRUE(first->Equals(second.get()));
    EXPECT_EQ(first->GetHashCode(), second->GetHashCode());
    EXPECT_FALSE(first->Equals(other.get()));
    EXPECT_EQ(first->Id().FullPath(), "Bullet");

    Pool pool;
    SceneObjectPool objects(pool, nullptr);
    SceneObjectPoolEntry* entry = objects.Retrieve(first);
    entry->ReturnToPool();
    // Asked for while the Bullet entry is queued: if the twin shared that queue, it would get this
    // entry here.
    EXPECT_NE(objects.Retrieve(other), entry);
    // The entry was queued under the first id and is found under the second, since both wrap one
    // template.
    EXPECT_EQ(objects.Retrieve(second), entry);
}

TEST_F(SceneObjectPoolTest, ObjectsGoneWithTheirSceneAreReplacedFromTheProcessWidePool) {
    SingleSceneObjectPool bullets(GlobalPool::Instance(), m_bullet, nullptr, nullptr);
    SceneObjectPoolEntry* entry = bullets.Retrieve();
    ASSERT_NE(entry, nullptr);
    // Turns false once the object is destroyed, which a plain pointer could not show.
    const platform::Ref<SceneObject> first = &entry->Object();
    // Returned before the scene changes, so that the pool holds an entry whose object then dies in
    // the queue.
    entry->ReturnToPool();

    auto load = Engine().Scenes().LoadSceneAsync("Level");
    // The load finishes over engine steps, so the test has to run them until it is done.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    ASSERT_FALSE(first);

    SceneObjectPoolEntry* fresh = bullets.Retrieve();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Object().ActiveSelf());
    // The replacement belongs to the newly loaded scene, not to the one that is gone.
    EXPECT_EQ(&fresh->Object().GetScene(), Engine().Scenes().FindScene("Level"));
    EXPECT_TRUE(bullets.TemplateId()->Equals(std::make_shared<SceneObjectId>(m_bullet).get()));
}

TEST_F(SceneObjectPoolTest, AComponentViewDropsItsComponentWhenItsObjectIsReturned) {
    Pool pool;
    SingleSceneObjectPool views(pool, m_view, nullptr, nullptr);
    SceneObjectPoolEntry* entry = views.Retrieve();
    ASSERT_NE(entry, nullptr);
    // The two are the view and the entry from the template; a third would mean that the pool had
    // added an entry of its own.
    EXPECT_EQ(entry->Object().BehaviorCount(), 2u) << "the template's entry is used";
    entry->ReturnToPool();
    EXPECT_EQ(entry->Object().GetBehavior<CountingView>()->removed, 1);
}

TEST_F(SceneObjectPoolTest, AnEntryOfAGonePoolReturnsNowhere) {
    SceneObjectPoolEntry* entry = nullptr;
    {
        Pool pool;
        SingleSceneObjectPool bullets(pool, m_bullet, nullptr, nullptr);
        // The object belongs to the engine, so it and its entry outlive the pool at the end of
        // this block.
        entry = bullets.Retrieve();
    }
    entry->ReturnToPool();  // the sanitizer would see a use of the gone pool
    // With no pool to go back to, the return leaves the object switched on.
    EXPECT_TRUE(entry->Object().ActiveSelf());
}

TEST_F(SceneObjectPoolTest, AnEntryNoPoolHandedOutStaysWhereItIs) {
    SceneObject* holder = Engine().CreateObject("Holder");
    SceneObject* loose = Engine().CreateObject("Loose", holder);
    // Added by hand, so no pool has ever initialised it, and the return must change neither its
    // parent nor its active state.
    SceneObjectPoolEntry* entry = loose->AddBehavior<SceneObjectPoolEntry>();
    entry->ReturnToPool();
    EXPECT_EQ(loose->Parent(), holder);
    EXPECT_TRUE(loose->ActiveSelf());
}
