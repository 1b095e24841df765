// The battle scene's camera shaker and mesh destroyer, stepped through the frame loop: the
// shake's geometric decay, one rest position per camera across overlapping shakes, cleanup
// back to rest, and the destroyer's one-time preparation, explosion and timed reset back into
// the pool.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/structure/GlobalPool.h"
#include "core/structure/Installed.h"
#include "core/structure/engine/SingleSceneObjectPool.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/ui/engine/CameraEffectController.h"
#include "ui/ui/engine/ICameraShake.h"
#include "ui/ui/engine/IMeshDestroyer.h"
#include "ui/ui/engine/MeshDestroyer.h"

namespace {

using kel::ui::engine::CameraEffectController;
using kel::ui::engine::MeshDestroyer;
using platform::SceneObject;
using platform::Vector3;

class CameraShakeTest : public testsupport::EngineTest {
protected:
    CameraShakeTest() {
        m_camera = Engine().CreateObject("Camera");
        m_camera->SetPosition({1.0F, 2.0F, 3.0F});
        m_shaker = Engine().CreateObject("Effects")->AddBehavior<CameraEffectController>();
        m_shaker->SetCameras({m_camera});
    }
    // Fixed steps until the camera is back at the position, at most the cap; -1 at the cap.
    int StepsUntilAt(Vector3 a_position, int a_cap = 200) {
        for (int i = 1; i <= a_cap; ++i) {
            Engine().Step(0.02);
            if (m_camera->Position() == a_position) {
                return i;
            }
        }
        return -1;
    }

    SceneObject* m_camera = nullptr;
    CameraEffectController* m_shaker = nullptr;
};

}  // namespace

TEST_F(CameraShakeTest, TheWeaponActionsFindTheShakerThroughTheirSeam) {
    EXPECT_EQ(kel::ui::engine::FindCameraShake(), m_shaker);
    kel::ui::engine::ShakeCameras({0.0F, 0.0F, 0.0F});
    EXPECT_EQ(m_camera->Position(), (Vector3{1.0F, 2.0F, 3.0F}));
}

TEST_F(CameraShakeTest, AShakeDecaysGeometricallyAndReturnsTheCameraToRest) {
    Engine().Time().SetFixedDeltaTime(0.02F);
    const Vector3 rest = m_camera->Position();
    m_shaker->Shake({1.0F, 0.0F, 0.0F});
    // The first step runs at once: the force is already 0.9 of the power, swinging in x only.
    EXPECT_NEAR(std::fabs(m_camera->Position().x - rest.x), 0.9F, 1e-5F);
    EXPECT_EQ(m_camera->Position().y, rest.y);
    // 0.9^21 > 0.1 >= 0.9^22: 22 displaced steps, the first inside Shake.
    EXPECT_EQ(StepsUntilAt(rest), 22);
}

TEST_F(CameraShakeTest, AWeakShakeMovesNothing) {
    const Vector3 rest = m_camera->Position();
    m_shaker->Shake({0.0F, 0.1F, 0.0F});
    EXPECT_EQ(m_camera->Position(), rest);
    Engine().Step(0.02);
    EXPECT_EQ(m_camera->Position(), rest);
}

TEST_F(CameraShakeTest, OverlappingShakesOfEveryStrengthReturnEachCameraToItsFirstRest) {
    SceneObject* second = Engine().CreateObject("Overview");
    second->SetPosition({-4.0F, 0.0F, 8.0F});
    m_shaker->SetCameras({m_camera, second});
    // Each shake starts while the one before still swings; the weak one only puts the cameras
    // back at rest.
    for (const Vector3 power : {Vector3{0.0F, 1.0F, 0.0F}, Vector3{2.0F, 0.0F, 0.0F},
                                Vector3{0.0F, 0.05F, 0.0F}, Vector3{0.0F, 0.0F, 3.0F}}) {
        m_shaker->Shake(power);
        Engine().Step(0.02);
    }
    ASSERT_NE(m_camera->Position(), (Vector3{1.0F, 2.0F, 3.0F}));
    EXPECT_GT(StepsUntilAt({1.0F, 2.0F, 3.0F}), 0);
    EXPECT_EQ(second->Position(), (Vector3{-4.0F, 0.0F, 8.0F}));

    // Moved after a shake ended, a camera rests at its new place in the next one.
    m_camera->SetPosition({5.0F, 5.0F, 5.0F});
    m_shaker->Shake({1.0F, 0.0F, 0.0F});
    EXPECT_GT(StepsUntilAt({5.0F, 5.0F, 5.0F}), 0);
}

TEST_F(CameraShakeTest, CleanupPutsEveryShakenCameraBackAtRestAndStopsTheShake) {
    m_shaker->Shake({0.0F, 0.0F, 2.0F});
    Engine().Step(0.02);
    m_shaker->Shake({0.0F, 2.0F, 0.0F});  // overlapping: still one rest position
    Engine().Step(0.02);
    ASSERT_NE(m_camera->Position(), (Vector3{1.0F, 2.0F, 3.0F}));
    m_shaker->Cleanup();
    EXPECT_EQ(m_camera->Position(), (Vector3{1.0F, 2.0F, 3.0F}));
    // Nothing swings on, and a camera moved after the cleanup stays where it was put.
    m_camera->SetPosition({0.0F, 0.0F, 0.0F});
    for (int i = 0; i < 30; ++i) {
        Engine().Step(0.02);
    }
    EXPECT_EQ(m_camera->Position(), (Vector3{0.0F, 0.0F, 0.0F}));
}

namespace {

// A pooled model: a root with a mesh, two mesh parts and an inactive part, from the pool.
class MeshDestroyerTest : public testsupport::EngineTest {
protected:
    MeshDestroyerTest() {
        auto wreck = AddTemplate("Wreck", [](SceneObject& a_root) {
            a_root.AddBehavior<platform::MeshRenderer>();
            for (const float x : {-1.0F, 1.0F}) {
                SceneObject* part = a_root.GetEngine().CreateObject("Part", &a_root);
                part->SetLocalPosition({x, 0.5F, 0.0F});
                part->SetLocalRotation(platform::Quaternion::AngleAxis(20.0F * x, {0, 1, 0}));
                part->AddBehavior<platform::MeshRenderer>();
            }
            SceneObject* hidden = a_root.GetEngine().CreateObject("Hidden", &a_root);
            hidden->AddBehavior<platform::MeshRenderer>();
            hidden->SetActive(false);
        });
        m_pool = std::make_unique<kel::structure::engine::SingleSceneObjectPool>(
            kel::structure::GlobalPool::Instance(), wreck, nullptr, nullptr);
    }

    kel::structure::Installed<kel::ui::engine::MeshDestroyerMaker>::Scope m_maker{
        MeshDestroyer::Maker()};
    std::unique_ptr<kel::structure::engine::SingleSceneObjectPool> m_pool;
};

}  // namespace

TEST_F(MeshDestroyerTest, ExplodedPartsFlyAndComeBackInPlaceWithTheModelInItsPool) {
    auto* entry = m_pool->Retrieve();
    ASSERT_NE(entry, nullptr);
    SceneObject& model = entry->Object();
    auto* destroyer =
        dynamic_cast<MeshDestroyer*>(kel::ui::engine::TakeMeshDestroyer(model));
    ASSERT_NE(destroyer, nullptr);
    EXPECT_EQ(kel::ui::engine::TakeMeshDestroyer(model), destroyer);
    entry->ReturnToPool();

    for (const Vector3 place : {Vector3{0.0F, 0.0F, 0.0F}, Vector3{10.0F, 0.0F, -4.0F}}) {
        SceneObject& copy = m_pool->Retrieve()->Object();
        ASSERT_EQ(&copy, &model);
        copy.SetPosition(place);
        destroyer->Init(1.0F, 2.0F, 4.0F, 10.0F);
        destroyer->Init(9.0F, 9.0F, 9.0F, 9.0F);
        EXPECT_EQ(destroyer->Duration(), 1.0F);
        EXPECT_EQ(destroyer->MaxForce(), 4.0F);
        const auto bodies = destroyer->RigidBodies();
        ASSERT_EQ(bodies.size(), 3U);  // the root and the two active parts
        EXPECT_EQ(bodies[1]->Mass(), 0.5F);
        destroyer->Explode();
        for (int i = 0; i < 5; ++i) {
            Engine().Step(0.02);
        }
        EXPECT_GT(bodies[1]->Object().Position().y, place.y + 0.5F) << "flies";
        EXPECT_LT(bodies[1]->Object().Position().x, place.x - 1.0F) << "away from the centre";
        EXPECT_TRUE(StepUntil([&] { return !model.ActiveSelf(); }, 120));
        EXPECT_EQ(kel::structure::GlobalPool::Instance().QueuedCount(m_pool->TemplateId()), 1U);
        EXPECT_EQ(bodies[1]->Object().LocalPosition(), (Vector3{-1.0F, 0.5F, 0.0F}));
        EXPECT_EQ(bodies[2]->Object().LocalRotation(),
                  platform::Quaternion::AngleAxis(20.0F, {0, 1, 0}));
        EXPECT_EQ(bodies[2]->Velocity(), Vector3::Zero());
    }
}
