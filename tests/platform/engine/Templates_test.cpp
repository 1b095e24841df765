// Templates: fresh subtrees under a parent, callbacks after the build.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using enginetest::Recorder;
using enginetest::Trace;
using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;
using Strings = std::vector<std::string>;

// A reference an editor would have set, and what Awake saw of it.
class Linked final : public platform::Behavior {
public:
    Ref<SceneObject> target;
    // Stays empty if Awake never runs, which differs from the "none" written when Awake runs
    // without a target.
    std::string seenInAwake;

protected:
    void Awake() override { seenInAwake = target ? target->Name() : "none"; }
};

class Templates : public testsupport::EngineTest {
protected:
    Templates() {
        Trace().clear();
        // The builder runs anew for each instantiation. It creates the turret first because the
        // link needs its address, and only the turret carries a Recorder, so traces of a unit name
        // "Turret" alone.
        m_unit = AddTemplate("Unit", [](SceneObject& a_root) {
            a_root.SetLocalPosition({1.0F, 2.0F, 3.0F});
            SceneObject& turret = *a_root.GetEngine().CreateObject("Turret", &a_root);
            turret.AddBehavior<Recorder>();
            a_root.AddBehavior<Linked>()->target = &turret;
        });
    }
    std::shared_ptr<platform::Template> m_unit;
};

TEST_F(Templates, InstantiatingUnderAParentKeepsTheTemplatesLocalPlacement) {
    SceneObject* parent = Engine().CreateObject("Parent");
    parent->SetLocalPosition({10.0F, 0.0F, 0.0F});
    parent->SetLocalRotation(Quaternion::AngleAxis(90.0F, {0.0F, 1.0F, 0.0F}));
    SceneObject* unit = Engine().Instantiate(m_unit, parent);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Parent(), parent);
    // An exact comparison is possible because the local position is stored as the builder set it
    // and is not recalculated for the parent.
    EXPECT_EQ(unit->LocalPosition(), (Vector3{1.0F, 2.0F, 3.0F}));
    const Vector3 world = unit->Position();
    // A turn of 90 degrees about the y axis takes (1, 2, 3) to (3, 2, -1), and the parent's offset
    // of (10, 0, 0) makes that (13, 2, -1). The rotation brings rounding, hence the tolerance.
    EXPECT_NEAR(world.x, 13.0F, 1e-5F);
    EXPECT_NEAR(world.y, 2.0F, 1e-5F);
    EXPECT_NEAR(world.z, -1.0F, 1e-5F);
}

TEST_F(Templates, EveryInstantiationBuildsAFreshSubtreeNamedAfterTheTemplate) {
    SceneObject* first = Engine().Instantiate(m_unit);
    SceneObject* second = Engine().Instantiate(m_unit);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Name(), "Unit");
    ASSERT_EQ(first->ChildCount(), 1U);
    ASSERT_EQ(second->ChildCount(), 1U);
    EXPECT_NE(first->Child(0), second->Child(0));
    for (SceneObject* unit : {first, second}) {
        const Linked* linked = unit->GetBehavior<Linked>();
        ASSERT_NE(linked, nullptr);
        // Each link must point into its own subtree. Copying a finished unit without remapping
        // references would leave the second link at the first unit's turret.
        EXPECT_EQ(linked->target.Get(), unit->Child(0));
    }
}

TEST_F(Templates, CallbacksRunAfterTheBuilderHasSetItsValues) {
    SceneObject* unit = Engine().Instantiate(m_unit);
    const Linked* linked = unit->GetBehavior<Linked>();
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->seenInAwake, "Turret");
    // No frame has been stepped, so waking and enabling happen within Instantiate itself, before
    // it returns.
    EXPECT_EQ(Trace(), (Strings{"Turret.Awake", "Turret.OnEnable"}));
}

TEST_F(Templates, InactiveTemplateRootOrParentLeavesTheBehaviorsAsleep) {
    auto hidden = AddTemplate("Hidden", [](SceneObject& a_root) {
        a_root.SetActive(false);
        a_root.AddBehavior<Recorder>();
    });
    SceneObject* first = Engine().Instantiate(hidden);
    SceneObject* parent = Engine().CreateObject("Parent");
    parent->SetActive(false);
    Engine().Instantiate(m_unit, parent);
    // Two reasons for sleeping are covered at once: the template's own root is inactive, and an
    // active template was placed below an inactive parent.
    EXPECT_TRUE(Trace().empty());
    first->SetActive(true);
    // Waking the first object leaves the unit under the inactive parent asleep, so no turret entry
    // appears.
    EXPECT_EQ(Trace(), (Strings{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(Templates, TemplateThatContainsItselfIsStoppedWithAnError) {
    std::shared_ptr<platform::Template> self;
    self = AddTemplate(
        "Self", [&self](SceneObject& a_root) { a_root.GetEngine().Instantiate(self, &a_root); });
    SceneObject* made = Engine().Instantiate(self);
    // The limit cuts off the innermost build; the outermost object is still returned.
    EXPECT_NE(made, nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("is nested too deeply"));
}

TEST_F(Templates, NoTemplateIsRefusedWithAnError) {
    EXPECT_EQ(Engine().Instantiate(std::shared_ptr<const platform::Template>()), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("The template to instantiate is none"));
    // Registering under a taken name, here with an empty builder, gives null and leaves the
    // earlier template in place, as the lookup below confirms.
    EXPECT_EQ(Engine().Templates().Register("Unit", {}), nullptr);
    EXPECT_EQ(Engine().Templates().Find("Unit"), m_unit);
}

}  // namespace
