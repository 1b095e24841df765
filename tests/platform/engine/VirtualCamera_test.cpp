// Virtual cameras and the brain that places the real camera at the chosen one.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/CameraBrain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

using platform::CameraBrain;
using platform::SceneObject;
using platform::Vector3;
using platform::VirtualCamera;

// Provides a main camera object that carries both the real camera and the brain, so the brain's
// own object is the one that gets moved.
class VirtualCameras : public testsupport::EngineTest {
protected:
    VirtualCameras() {
        SceneObject* main = Engine().CreateObject("Main Camera");
        main->AddBehavior<platform::Camera>()->SetMain(true);
        brain = main->AddBehavior<CameraBrain>();
    }
    VirtualCamera* MakeCamera(const std::string& a_name, Vector3 a_position, int a_priority = 0,
                              SceneObject* a_parent = nullptr) {
        SceneObject* object = Engine().CreateObject(a_name, a_parent);
        // The position is set in world space, so a parent passed in does not shift the camera. The
        // object is active when the behaviour is added, which makes the order of these calls the
        // order of activation that decides ties.
        object->SetPosition(a_position);
        auto* camera = object->AddBehavior<VirtualCamera>();
        camera->SetPriority(a_priority);
        return camera;
    }
    // Reads where the brain last placed its object; it does not make the brain choose again.
    [[nodiscard]] Vector3 MainPosition() { return brain->Object().Position(); }

    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameras, TheHighestPriorityWinsAndTiesGoToTheMostRecentlyActivated) {
    // It is activated first and would lose any tie, so it can win over the two slots only through
    // its priority of 5 against their 0.
    VirtualCamera* overview = MakeCamera("Overview", {0.0F, 50.0F, 0.0F}, 5);
    VirtualCamera* slotA = MakeCamera("SlotA", {1.0F, 0.0F, 0.0F});
    VirtualCamera* slotB = MakeCamera("SlotB", {2.0F, 0.0F, 0.0F});
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), overview);
    EXPECT_EQ(MainPosition(), (Vector3{0.0F, 50.0F, 0.0F}));

    overview->Object().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), slotB);  // made (activated) after slot A

    // Switching the object off and on renews its activation. Slot A now counts as more recent than
    // slot B, although it was made earlier and both have priority 0.
    slotA->Object().SetActive(false);
    slotA->Object().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), slotA);
    EXPECT_EQ(MainPosition(), (Vector3{1.0F, 0.0F, 0.0F}));

    slotA->SetEnabled(false);  // a disabled camera is not live either
    slotB->Object().SetRotation(platform::Quaternion::AngleAxis(30.0F, {0.0F, 1.0F, 0.0F}));
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), slotB);
    // The brain takes over the rotation of the chosen camera as well as its position.
    EXPECT_EQ(brain->Object().Rotation(), slotB->Object().Rotation());
}

TEST_F(VirtualCameras, WithNoLiveCameraTheMainCameraStaysWhereItIs) {
    VirtualCamera* only = MakeCamera("Only", {3.0F, 4.0F, 5.0F});
    // This frame moves the main camera to (3, 4, 5); without it the final check could not tell
    // staying in place from never having been moved.
    StepFrames(1);
    only->Object().SetActive(false);
    StepFrames(1);
    // The choice is cleared when no camera is live, but the placement is left alone: the main
    // camera neither returns to its origin nor keeps a pointer to the inactive camera.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(MainPosition(), (Vector3{3.0F, 4.0F, 5.0F}));
}

TEST_F(VirtualCameras, TheBrainFollowsAMovingCameraEachFrameAndAtOnceOnUpdateNow) {
    VirtualCamera* swipe = MakeCamera("Swipe", {0.0F, 0.0F, 0.0F});
    StepFrames(1);
    swipe->Object().SetPosition({0.0F, 0.0F, 7.0F});
    // Moving a virtual camera does not touch the main camera by itself; the change arrives when
    // the brain next runs.
    EXPECT_EQ(MainPosition(), Vector3::Zero());
    // Places the main camera within the same frame, for callers that cannot wait for the next
    // step.
    brain->UpdateNow();
    EXPECT_EQ(MainPosition(), (Vector3{0.0F, 0.0F, 7.0F}));
    swipe->Object().SetPosition({0.0F, 0.0F, 9.0F});
    StepFrames(1);
    EXPECT_EQ(MainPosition(), (Vector3{0.0F, 0.0F, 9.0F}));
}

TEST_F(VirtualCameras, ACameraBelowAnInactiveSlotIsFoundOnlyWhenInactiveOnesAreAskedFor) {
    SceneObject* slot = Engine().CreateObject("Slot");
    SceneObject* holder = Engine().CreateObject("CameraHolder", slot);
    VirtualCamera* camera = MakeCamera("SlotCamera", {0.0F, 0.0F, 0.0F}, 0, holder);
    // The camera's own object is switched off, while the slot and the holder above it stay active.
    camera->Object().SetActive(false);
    EXPECT_EQ(slot->GetBehaviorInChildren<VirtualCamera>(), nullptr);
    EXPECT_EQ(slot->GetBehaviorInChildren<VirtualCamera>(true), camera);
    EXPECT_EQ(Engine().FindObjectOfType<VirtualCamera>(), nullptr);
    // The choice is made from the engine's current state without a brain or a stepped frame, so
    // the checks before and after the activation can follow each other directly.
    EXPECT_EQ(CameraBrain::Choose(Engine()), nullptr);

    camera->Object().SetActive(true);
    EXPECT_EQ(CameraBrain::Choose(Engine()), camera);
}

}  // namespace
