// Finding behaviours: all loaded scenes and one subtree, in a deterministic order; lookups by
// type give what dynamic_cast gives, for the first behaviour of a class and the later ones.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

using platform::Scene;
using platform::SceneObject;
using Strings = std::vector<std::string>;

class Tagged final : public platform::Behavior {
public:
    explicit Tagged(std::string a_tag) : tag(std::move(a_tag)) {}
    std::string tag;
};
class Other final : public platform::Behavior {};

Strings Tags(const std::vector<Tagged*>& a_found) {
    Strings tags;
    for (const Tagged* tagged : a_found) {
        tags.push_back(tagged->tag);
    }
    return tags;
}

class Search : public testsupport::EngineTest {};

// A class tree with what lookups must get right: interfaces reached through a virtual base and
// beside the behaviour, an interface held twice (ambiguous) and one held privately.
class IFace {
public:
    virtual ~IFace() = default;
};
class IOther {
public:
    virtual ~IOther() = default;
    int mark = 7;
};
class Base : public platform::Behavior, public virtual IFace {};
class Mid : public Base {};
class Leaf final : public Mid, public IOther {};
class Plain final : public platform::Behavior {};
class OtherA : public IOther {};
class OtherB : public IOther {};
class Ambiguous final : public platform::Behavior, public OtherA, public OtherB {};
class Hidden final : public platform::Behavior, private IOther {};

// Every query type against the behaviour: the lookup's answer and dynamic_cast's.
template <class... Queries>
void ExpectLookupsLikeDynamicCast(const SceneObject& a_object, const std::string& a_what) {
    platform::Behavior* behaviour = a_object.BehaviorAt(0);
    ASSERT_NE(behaviour, nullptr);
    (
        [&] {
            SCOPED_TRACE(a_what + " as " + typeid(Queries).name());
            EXPECT_EQ(a_object.GetBehavior<Queries>(), dynamic_cast<Queries*>(behaviour));
            EXPECT_EQ(a_object.GetBehaviors<Queries>().size(),
                      dynamic_cast<Queries*>(behaviour) != nullptr ? 1u : 0u);
        }(),
        ...);
}

TEST_F(Search, LookupsByTypeFindWhatDynamicCastFindsForEveryObjectOfAClass) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(Engine().CreateObject("Leaf"));
        objects.back()->AddBehavior<Leaf>();
        objects.push_back(Engine().CreateObject("Plain"));
        objects.back()->AddBehavior<Plain>();
        objects.push_back(Engine().CreateObject("Ambiguous"));
        objects.back()->AddBehavior<Ambiguous>();
        objects.push_back(Engine().CreateObject("Hidden"));
        objects.back()->AddBehavior<Hidden>();
        objects.push_back(Engine().CreateObject("Mid"));
        objects.back()->AddBehavior<Mid>();
    }
    // The first round learns, the later rounds look up what was learnt.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ExpectLookupsLikeDynamicCast<platform::Behavior, IFace, IOther, Base, Mid, Leaf, Plain,
                                     Ambiguous, Hidden, OtherA, const IFace>(
            *objects[i], objects[i]->Name() + " #" + std::to_string(i / 5));
    }
    // A part found through an offset is the object's own part.
    IOther* other = objects[0]->GetBehavior<IOther>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->mark, 7);
    EXPECT_EQ(dynamic_cast<Leaf*>(other), objects[0]->GetBehavior<Leaf>());
}

// Asks its own object for its IOther part while it is being destroyed, when it has none.
class AskingBase : public platform::Behavior {
public:
    ~AskingBase() override { foundWhileDestroyed = Object().GetBehavior<IOther>() != nullptr; }
    static inline bool foundWhileDestroyed = true;
};
class AskingLeaf final : public AskingBase, public IOther {};

TEST_F(Search, ALookupDuringDestructionFindsWhatDynamicCastFinds) {
    // The first object goes before anything is learnt of its class (what its destruction sees
    // must not hide the next object's part), the second after a lookup learnt where it sits.
    for (const bool lookUpFirst : {false, true}) {
        SCOPED_TRACE(lookUpFirst ? "after a lookup" : "before any lookup");
        SceneObject* object = Engine().CreateObject("Asking");
        auto* leaf = object->AddBehavior<AskingLeaf>();
        if (lookUpFirst) {
            EXPECT_EQ(object->GetBehavior<IOther>(), static_cast<IOther*>(leaf));
        }
        AskingBase::foundWhileDestroyed = true;
        Engine().DestroyImmediate(object);
        EXPECT_FALSE(AskingBase::foundWhileDestroyed);  // as dynamic_cast: the IOther part is gone
    }
}

TEST_F(Search, FindsActiveBehaviorsKeptSceneFirstThenScenesInLoadOrderPreOrderAddOrder) {
    AddScene("Second",
             [](Scene& a_scene) { a_scene.CreateObject("S")->AddBehavior<Tagged>("second"); });
    SceneObject* a = Engine().CreateObject("A");
    a->AddBehavior<Tagged>("a1");
    a->AddBehavior<Other>();
    a->AddBehavior<Tagged>("a2");
    SceneObject* child = Engine().CreateObject("Child", a);
    child->AddBehavior<Tagged>("child");
    Engine().CreateObject("Hidden", child)->AddBehavior<Tagged>("hidden");
    child->Child(0)->SetActive(false);
    Engine().CreateObject("B")->AddBehavior<Tagged>("b")->SetEnabled(false);
    SceneObject* kept = Engine().CreateObject("Kept");
    kept->AddBehavior<Tagged>("kept");
    Engine().Scenes().KeepAcrossSceneLoads(*kept);
    Engine().Scenes().LoadSceneAsync("Second", platform::LoadSceneMode::Additive);
    StepFrames(1);

    // Disabled behaviours on active objects are found; behaviours on inactive objects are not.
    EXPECT_EQ(Tags(Engine().FindObjectsOfType<Tagged>()),
              (Strings{"kept", "a1", "a2", "child", "b", "second"}));
    const Tagged* firstFound = Engine().FindObjectOfType<Tagged>();
    ASSERT_NE(firstFound, nullptr);
    EXPECT_EQ(firstFound->tag, "kept");
    EXPECT_EQ(Tags(a->GetBehaviorsInChildren<Tagged>()), (Strings{"a1", "a2", "child"}));
    EXPECT_EQ(Tags(a->GetBehaviorsInChildren<Tagged>(true)),
              (Strings{"a1", "a2", "child", "hidden"}));
    EXPECT_EQ(Tags(a->GetBehaviors<Tagged>()), (Strings{"a1", "a2"}));
    const Tagged* firstOnA = a->GetBehavior<Tagged>();
    ASSERT_NE(firstOnA, nullptr);
    EXPECT_EQ(firstOnA->tag, "a1");
}

TEST_F(Search, MainCameraIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Engine().MainCamera(), nullptr);
    Engine().CreateObject("Plain")->AddBehavior<platform::Camera>();
    auto* disabled = Engine().CreateObject("Disabled")->AddBehavior<platform::Camera>();
    disabled->SetMain(true);
    disabled->SetEnabled(false);
    auto* main = Engine().CreateObject("Main")->AddBehavior<platform::Camera>();
    main->SetMain(true);
    EXPECT_EQ(Engine().MainCamera(), main);
}

}  // namespace
