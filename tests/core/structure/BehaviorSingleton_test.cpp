/*
 * Runs one set of checks against four singleton bases, scene-bound or kept across scenes, with or
 * without a carried object. The typed fixture registers small scenes; a test loads one of them or
 * starts with no instance, then asks Instance() and reads the object name, its scene and the
 * engine log. Kind<T> holds the expected difference in lifetime, while the test on destruction
 * branches on the type itself, because GlobalService alone stays gone afterwards. A last fixture
 * replaces a living instance through SetInstance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/KObject.h"
#include "core/structure/SingletonBehavior.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "core/structure/SingletonGlobalKObjectBehavior.h"
#include "core/structure/SingletonKObjectBehavior.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace singletontest {

// Passing the class itself to its base gives each service a separate base instantiation, so
// Instance() returns the right type.
class SceneService : public kel::structure::SingletonBehavior<SceneService> {};
class GlobalService : public kel::structure::SingletonGlobalBehavior<GlobalService> {};

// Carries a plain default object.
class SceneObjectService : public kel::structure::SingletonKObjectBehavior<SceneObjectService> {
public:
    [[nodiscard]] std::shared_ptr<kel::basic::IKELObject> KObject() const override {
        return m_object;
    }

private:
    std::shared_ptr<kel::basic::KObjectBehavior::DefaultKObject> m_object =
        kel::basic::KObject::Make<kel::basic::KObjectBehavior::DefaultKObject>();
};
class GlobalObjectService
    : public kel::structure::SingletonGlobalKObjectBehavior<GlobalObjectService> {
public:
    [[nodiscard]] std::shared_ptr<kel::basic::IKELObject> KObject() const override {
        return m_object;
    }

private:
    std::shared_ptr<kel::basic::KObjectBehavior::DefaultKObject> m_object =
        kel::basic::KObject::Make<kel::basic::KObjectBehavior::DefaultKObject>();
};

}  // namespace singletontest

// These names end up in the object names and log texts expected below. The message about quitting
// spells out 'Test.GlobalService', so a rename here has to be repeated there.
KEL_TYPE_NAME(singletontest::SceneService, "Test.SceneService")
KEL_TYPE_NAME(singletontest::GlobalService, "Test.GlobalService")
KEL_TYPE_NAME(singletontest::SceneObjectService, "Test.SceneObjectService")
KEL_TYPE_NAME(singletontest::GlobalObjectService, "Test.GlobalObjectService")

namespace {

using namespace singletontest;
using platform::LoadSceneMode;
using testsupport::EngineLogContains;
using testsupport::EngineLogCount;

// What differs between the four bases.
template <class T>
struct Kind;
// kKept is true where the instance must sit in the kept scene and survive a Single load. A type
// added to Kinds needs its own specialization, since the primary template has no definition.
template <>
struct Kind<SceneService> {
    static constexpr bool kKept = false;
};
template <>
struct Kind<GlobalService> {
    static constexpr bool kKept = true;
};
template <>
struct Kind<SceneObjectService> {
    static constexpr bool kKept = false;
};
template <>
struct Kind<GlobalObjectService> {
    static constexpr bool kKept = true;
};

template <class T>
class BehaviorSingletonTest : public testsupport::EngineTest {
protected:
    // Scenes are registered before a test body runs. The callbacks add T, so each typed run fills
    // Pair and One with its own kind, while Next stays empty and serves to push the old scene out.
    BehaviorSingletonTest() {
        AddScene("Next", [](platform::Scene&) {});
        AddScene("Pair", [](platform::Scene& a_scene) {
            a_scene.CreateObject("First")->AddBehavior<T>();
            a_scene.CreateObject("Second")->AddBehavior<T>();
        });
        AddScene("One", [](platform::Scene& a_scene) {
            a_scene.CreateObject("Placed")->AddBehavior<T>();
        });
    }
    // The load is asynchronous, so frames are stepped until the operation reports that it is done;
    // only then can a test look for objects of the new scene.
    void Load(const std::string& a_name) {
        auto operation = Engine().Scenes().LoadSceneAsync(a_name, LoadSceneMode::Single);
        ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }));
    }
    // For SceneService this gives "Singleton.Test.SceneService", the name of an object that
    // Instance() had to create.
    static std::string ObjectName() { return "Singleton." + kel::TypeFullName<T>(); }
};

using Kinds =
    ::testing::Types<SceneService, GlobalService, SceneObjectService, GlobalObjectService>;
TYPED_TEST_SUITE(BehaviorSingletonTest, Kinds);

TYPED_TEST(BehaviorSingletonTest, MakesANamedObjectWhenNoneIsLoaded) {
    TypeParam* made = TypeParam::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), this->ObjectName());
    EXPECT_EQ(made->Object().GetScene().IsKeptScene(), Kind<TypeParam>::kKept);
    EXPECT_EQ(TypeParam::Instance(), made);
    // The count of exactly one shows that the second Instance() call created nothing. The text is
    // the same for all four kinds, including those whose object is not in the kept scene.
    EXPECT_EQ(EngineLogCount("[Singleton] An instance of " + kel::TypeFullName<TypeParam>() +
                             " is needed in the scene, so '" + this->ObjectName() +
                             " (SceneObject)' was created with KeepAcrossScenes."),
              1u);
}

TYPED_TEST(BehaviorSingletonTest, ASingleModeLoadKeepsOnlyTheGlobalKinds) {
    // A Ref is held instead of a raw pointer because the load may destroy the object; the Ref then
    // converts to false and can still be tested.
    platform::Ref<TypeParam> first = TypeParam::Instance();
    this->Load("Next");
    EXPECT_EQ(static_cast<bool>(first), Kind<TypeParam>::kKept);
    TypeParam* after = TypeParam::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after == first.Get(), Kind<TypeParam>::kKept);
}

TYPED_TEST(BehaviorSingletonTest, SeveralInTheSceneLogAnErrorAndGiveTheFirst) {
    this->Load("Pair");
    TypeParam* found = TypeParam::Instance();
    ASSERT_NE(found, nullptr);
    // Pair creates "First" before "Second", and the lookup has to settle on the earlier one in
    // spite of the error. The later call must return the same pointer.
    EXPECT_EQ(found->Object().Name(), "First");
    EXPECT_TRUE(EngineLogContains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it."));
    EXPECT_EQ(TypeParam::Instance(), found);
}

TYPED_TEST(BehaviorSingletonTest, UsesTheOneAlreadyInTheScene) {
    this->Load("One");
    TypeParam* found = TypeParam::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Object().Name(), "Placed");
    EXPECT_TRUE(EngineLogContains("[Singleton] Using instance already created: Placed"));
}

TYPED_TEST(BehaviorSingletonTest, DestroyingTheInstanceForgetsItExceptForGlobalBehaviors) {
    TypeParam* first = TypeParam::Instance();
    // The object is destroyed at once, and one frame is stepped before the instance is asked for
    // again.
    this->Engine().DestroyImmediate(&first->Object());
    this->StepFrames(1);
    TypeParam* again = TypeParam::Instance();
    // GlobalService takes the destruction of its instance for the application quitting and returns
    // null from then on. GlobalObjectService is kept across scenes too, yet it goes through the
    // other branch and is made anew.
    if constexpr (std::is_same_v<TypeParam, GlobalService>) {
        EXPECT_EQ(again, nullptr);
        EXPECT_TRUE(EngineLogContains(
            "[Singleton] Instance 'Test.GlobalService' already destroyed on application quit. "
            "Won't create again - returning null."));
        EXPECT_EQ(this->Engine().template FindObjectOfType<GlobalService>(), nullptr);
        EXPECT_TRUE(GlobalService::ApplicationIsQuitting());
    } else {
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Object().Name(), this->ObjectName());
    }
}

class SingletonSetterTest : public testsupport::EngineTest {};

TEST_F(SingletonSetterTest, ReplacingALivingInstanceLogsAnErrorAndReplaces) {
    // The first call creates the living instance that SetInstance then finds in its way. The error
    // is only logged: the replacement still happens.
    SceneService* first = SceneService::Instance();
    SceneService* other = Engine().CreateObject("Other")->AddBehavior<SceneService>();
    SceneService::SetInstance(other);
    EXPECT_EQ(SceneService::Instance(), other);
    EXPECT_TRUE(EngineLogContains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
    EXPECT_NE(first, other);
}

}  // namespace
