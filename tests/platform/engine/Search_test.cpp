// Finding behaviours: all loaded scenes and one subtree, in a deterministic order.

#include <gtest/gtest.h>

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
