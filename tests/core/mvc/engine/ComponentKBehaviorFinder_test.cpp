/*
 * Checks the table of views that a ComponentKBehaviorFinder collects, either from a parent object
 * downwards or, without a parent, from the whole scene. The table is filled at construction and
 * again by UpdateContent; in between it is a snapshot, except that Find searches again when the
 * table is empty. Listeners hear of a refresh through "ChangedSignal".
 */
#include "core/mvc/engine/ComponentKBehaviorFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "ViewTestSupport.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/stats/StatTestSupport.h"
#include "platform/engine/SceneObject.h"

using kel::basic::KObject;
using kel::basic::MakeIncrementalId;
using kel::mvc::engine::ComponentKBehaviorFinder;
using kel::mvc::engine::ItemKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using stattest::LogHasExactly;
using stattest::Recorder;

namespace {

class ComponentKBehaviorFinderTest : public viewtest::ViewTest {
protected:
    // The ids of the finder's table, in table order.
    static std::vector<Key> Ids(const ComponentKBehaviorFinder& a_finder) {
        std::vector<Key> ids;
        for (const ComponentKBehaviorFinder::Entry& entry : a_finder.Components()) {
            ids.push_back(entry.id);
        }
        return ids;
    }
};

}  // namespace

TEST_F(ComponentKBehaviorFinderTest,
       TheLocalSearchTakesTheActiveViewsOfTheSubtreeAndALaterEqualIdWins) {
    // The parent given to the finder carries a view itself, and the search includes it.
    auto* root = AddView<KComponentKBehavior>("Menu");
    auto* first = AddView<KComponentKBehavior>("Start", &root->Object());
    auto* options = AddView<ItemKBehavior>("Options", &root->Object());
    auto* later = AddView<KComponentKBehavior>("Start", &options->Object());
    // Two views that must be left out: one is inactive, the other lies outside the subtree.
    AddView<KComponentKBehavior>("Hidden", &root->Object())->Object().SetActive(false);
    AddView<KComponentKBehavior>("Elsewhere");

    auto finder = KObject::Make<ComponentKBehaviorFinder>(&root->Object());
    // The search meets Menu, Start, Options and the second Start. The last one takes over the
    // existing entry at index 1 instead of adding a fourth.
    EXPECT_EQ(Ids(*finder), (std::vector<Key>{Key("Menu"), Key("Start"), Key("Options")}))
        << "the replacement keeps the earlier view's place";
    EXPECT_EQ(finder->Component(Key("Start")), later);
    EXPECT_NE(finder->Component(Key("Start")), first);
    EXPECT_EQ(finder->Find(MakeIncrementalId(Key("Options"))), options);
    EXPECT_EQ(finder->Type().Type(), Key("ComponentKBehaviorFinder"));
}

TEST_F(ComponentKBehaviorFinderTest, WithoutAParentOrOnceItIsGoneTheSearchIsGlobal) {
    auto* menu = AddView<KComponentKBehavior>("Menu");
    auto* other = AddView<KComponentKBehavior>("Other");
    auto global = KObject::Make<ComponentKBehaviorFinder>();
    EXPECT_EQ(Ids(*global), (std::vector<Key>{Key("Menu"), Key("Other")}));

    platform::SceneObject* parent = Engine().CreateObject("Parent");
    auto local = KObject::Make<ComponentKBehaviorFinder>(parent);
    // Empty although Menu and Other exist: as long as the parent lives, finding nothing there does
    // not widen the search.
    EXPECT_TRUE(local->Components().empty());
    Engine().DestroyImmediate(parent);
    // The destroyed parent is noticed at the next refresh, which then searches the whole scene.
    local->UpdateContent();
    EXPECT_EQ(local->Component(Key("Menu")), menu);
    EXPECT_EQ(local->Component(Key("Other")), other);
}

TEST_F(ComponentKBehaviorFinderTest, TheLocalSearchEmitsOnlyWhenItFoundAViewAndTheGlobalOneAlways) {
    struct Case {
        const char* what;
        bool local;
        bool withView;
        std::size_t emissions;
    };
    // The number of emissions from one refresh. An empty local search stays silent, while an empty
    // global one still emits once.
    const Case cases[] = {
        {"local, a view", true, true, 1},
        {"local, nothing", true, false, 0},
        {"global, nothing", false, false, 1},
    };
    for (const Case& c : cases) {
        Recorder changes;
        platform::SceneObject* parent = Engine().CreateObject(c.what);
        if (c.withView) {
            AddView<KComponentKBehavior>("View", parent);
        }
        auto finder = KObject::Make<ComponentKBehaviorFinder>(c.local ? parent : nullptr);
        // The construction has already searched once, before a listener could be connected, so the
        // count covers the explicit UpdateContent alone.
        finder->Connect(m_listener.get(), kel::basic::Keys::Signal().ChangedSignal, changes.Slot());
        finder->UpdateContent();
        EXPECT_EQ(changes.Count(), c.emissions) << c.what;
        // The connection must end here, because the Recorder goes out of scope with this round
        // while m_listener lives on.
        finder->DisconnectEstablishedConnections();
        // Takes the first case's view along, so that the global case really finds an empty scene.
        Engine().DestroyImmediate(parent);
    }
}

TEST_F(ComponentKBehaviorFinderTest,
       FindRefreshesAnEmptyTableFirstAndWarnsForUnknownOrDestroyedViews) {
    platform::SceneObject* parent = Engine().CreateObject("Parent");
    auto finder = KObject::Make<ComponentKBehaviorFinder>(parent);
    // Added after the finder was made, so the table is still empty and Find has to search again to
    // see it.
    auto* view = AddView<KComponentKBehavior>("Late", parent);
    EXPECT_EQ(finder->Find(MakeIncrementalId(Key("Late"))), view);

    EXPECT_EQ(finder->Find(MakeIncrementalId(Key("Unknown"))), nullptr);
    EXPECT_TRUE(LogHasExactly("ComponentKBehavior for Key Unknown not found"));

    // A view destroyed after it was found is treated like an unknown id: null and the warning, not
    // a dangling pointer.
    Engine().DestroyImmediate(&view->Object());
    EXPECT_EQ(finder->Find(MakeIncrementalId(Key("Late"))), nullptr);
    EXPECT_TRUE(LogHasExactly("ComponentKBehavior for Key Late not found"));
}
