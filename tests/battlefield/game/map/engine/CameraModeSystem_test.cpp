// The camera modes over the map fixture: which cameras each mode activates, where the rigs go,
// the overview glide and the swipe step by step, and the cleanup before camera changes.

#include "battlefield/game/map/engine/CameraModeSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/support/MapFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CameraBrain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/VirtualCamera.h"
#include "ui/ui/engine/ICameraEffectCleanup.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::map::Keys;
using kel::game::map::Level;
using kel::game::map::NodeSlot;
using kel::game::map::engine::CameraModeSystem;
using platform::SceneObject;
using platform::Vector3;
using platform::VirtualCamera;
using Mode = CameraModeSystem::Mode;

// The scene's camera shaker as the camera system sees it: it counts the cleanups.
class CountingShaker : public platform::Behavior,
                       public kel::ui::engine::ICameraEffectCleanup {
public:
    void Cleanup() override { ++cleanups; }
    int cleanups = 0;
};

// Returned by reference, so the cases of the direction test can refer to the keys instead of
// copying them.
const Keys::DirectionKeys& Directions() {
    return Keys::Direction();
}

// Node (lane l, node n) stands at (100 l, 0, 100 n); every slot but the slots of lane 2, node 4
// carries an inactive virtual camera 10 above it.
class CameraModes : public battlefieldtest::MapTest {
protected:
    // Builds the scene first and hands the rigs to the system afterwards. No slot is shown yet, so
    // each test starts with no current slot and with the slot cameras and rig cameras off.
    CameraModes() {
        LoadMap();
        for (int lane = 0; lane < 3; ++lane) {
            for (int node = 0; node < 5; ++node) {
                Map()
                    .NodeAt(lane, node)
                    ->Object()
                    .SetPosition({100.0F * static_cast<float>(lane), 0.0F,
                                  100.0F * static_cast<float>(node)});
                // Leaves one node without cameras for the tests that show, or swipe to, a slot
                // that has none.
                if (lane == 2 && node == 4) {
                    continue;
                }
                for (int slot = 0; slot < 3; ++slot) {
                    SceneObject* camera =
                        Engine().CreateObject("Camera", &Map().SlotAt(lane, node, slot)->Object());
                    // The position is local to the slot, so the camera follows from where its node
                    // was placed above.
                    camera->SetLocalPosition({0.0F, 10.0F, 0.0F});
                    camera->AddBehavior<VirtualCamera>();
                    camera->SetActive(false);
                }
            }
        }
        SceneObject* main = Engine().CreateObject("Main Camera");
        // The brain sits on the main camera's object and moves it to the active virtual camera
        // when a frame is stepped.
        main->AddBehavior<platform::Camera>()->SetMain(true);
        brain = main->AddBehavior<platform::CameraBrain>();
        overviewRig = MakeCamera("OverviewRig", nullptr);
        singleRig = Engine().CreateObject("SingleRig");
        singleCamera = MakeCamera("SingleCamera", singleRig);
        tmpCamera = MakeCamera("TmpCamera", nullptr);
        shaker = Engine().CreateObject("Shaker")->AddBehavior<CountingShaker>();
        system = Engine().CreateObject("CameraModeSystem")->AddBehavior<CameraModeSystem>();
        system->Init(&Map().Level());
        system->SetOverviewCameraParent(overviewRig);
        system->SetSingleTargetCameraParent(singleRig);
        system->SetSingleTargetCamera(singleCamera);
        system->SetTmpNodeSlotCamera(tmpCamera);
        StepFrames(1);
    }
    // The camera starts inactive, so a test that finds it active knows that the system, or the
    // test itself, switched it on.
    SceneObject* MakeCamera(const std::string& a_name, SceneObject* a_parent) {
        SceneObject* object = Engine().CreateObject(a_name, a_parent);
        object->AddBehavior<VirtualCamera>();
        object->SetActive(false);
        return object;
    }
    [[nodiscard]] NodeSlot* Slot(int a_lane, int a_node, int a_slot = 0) {
        return Map().SlotAt(a_lane, a_node, a_slot);
    }
    // The true includes inactive objects; without it a slot camera could not be found before it is
    // shown or after it is switched off.
    [[nodiscard]] static VirtualCamera* CameraOf(const NodeSlot* a_slot) {
        return a_slot->Object().GetBehaviorInChildren<VirtualCamera>(true);
    }
    [[nodiscard]] Vector3 NodePosition(int a_lane, int a_node) {
        return Map().NodeAt(a_lane, a_node)->Object().Position();
    }
    // One fixed physics step (the fixed step is 0.02 s).
    void FixedStep() { Engine().Step(0.02); }

    platform::CameraBrain* brain = nullptr;
    SceneObject* overviewRig = nullptr;
    // Here rig and camera are two objects: the system places the rig and switches the camera below
    // it. The overview rig carries its camera itself, so there one object is both placed and
    // switched.
    SceneObject* singleRig = nullptr;
    SceneObject* singleCamera = nullptr;
    // The stand-alone camera that a swipe moves from the shown slot's camera towards the target
    // slot's camera.
    SceneObject* tmpCamera = nullptr;
    CountingShaker* shaker = nullptr;
    CameraModeSystem* system = nullptr;
};

TEST_F(CameraModes, NodeModeShowsTheSlotCameraAndSwitchesOffTheLastOne) {
    EXPECT_EQ(system->CameraMode(), Mode::Node);
    system->ShowNodeSlot(Slot(1, 0));
    EXPECT_EQ(system->CurrentNodeSlot(), Slot(1, 0));
    EXPECT_TRUE(CameraOf(Slot(1, 0))->IsLive());
    EXPECT_EQ(system->LastNodeSlotCamera(), CameraOf(Slot(1, 0)));

    system->ShowNodeSlot(Slot(1, 1, 2));
    EXPECT_TRUE(CameraOf(Slot(1, 1, 2))->IsLive());
    EXPECT_FALSE(CameraOf(Slot(1, 0))->IsLive());
    // Slot cameras go live at once, but the brain picks its active camera only when a frame is
    // stepped.
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), CameraOf(Slot(1, 1, 2)));

    // The last camera and the new one are the same object here, so switching off the last one must
    // not leave the shown slot dark.
    system->ShowNodeSlot(Slot(1, 1, 2));  // the same camera again stays on
    EXPECT_TRUE(CameraOf(Slot(1, 1, 2))->IsLive());
}

// The current slot and the last slot camera part ways here: the slot moves on to lane 2, node 4,
// while the camera remains that of node 3.
TEST_F(CameraModes, ASlotWithoutCameraIsLoggedAndTheCameraStays) {
    system->ShowNodeSlot(Slot(2, 3));
    system->ShowNodeSlot(Slot(2, 4));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "NodeCameraMovementSystem: NodeSlot Slot0 has no virtual camera"));
    EXPECT_TRUE(CameraOf(Slot(2, 3))->IsLive());
    EXPECT_EQ(system->LastNodeSlotCamera(), CameraOf(Slot(2, 3)));
    EXPECT_EQ(system->CurrentNodeSlot(), Slot(2, 4));
}

TEST_F(CameraModes, OverviewPlacesTheRigAtTheNodeTurnedByTheDirection) {
    // Taken before any mode change, as the reference for Forward, which leaves the rig's rotation
    // as it was.
    const platform::Quaternion unturned = overviewRig->Rotation();
    system->ShowNodeSlot(Slot(1, 3));
    // Switched on by hand so that the check below proves that entering the overview switches it
    // off.
    singleCamera->SetActive(true);

    system->OverviewCameraMode(Directions().Forward);
    EXPECT_EQ(system->CameraMode(), Mode::Overview);
    EXPECT_TRUE(overviewRig->ActiveSelf());
    EXPECT_FALSE(singleCamera->ActiveSelf());
    EXPECT_EQ(overviewRig->Position(), NodePosition(1, 3));
    EXPECT_EQ(overviewRig->Rotation(), unturned);

    // A second call while already in overview mode turns the rig again.
    system->OverviewCameraMode(Directions().Backward);
    EXPECT_EQ(overviewRig->Rotation(), Level::RotationFromDirection(Directions().Backward));
    EXPECT_NE(overviewRig->Rotation(), unturned);

    system->NodeCameraMode();
    EXPECT_EQ(system->CameraMode(), Mode::Node);
    EXPECT_FALSE(overviewRig->ActiveSelf());
    EXPECT_TRUE(CameraOf(Slot(1, 3))->IsLive());
}

// In single mode a newly shown slot is only remembered. The camera of slot (0, 0) stays live
// beside the single target camera, and the camera of slot (0, 2) stays off.
TEST_F(CameraModes, SingleTargetPlacesItsRigAndShowNodeSlotThenOnlyChangesTheSlot) {
    system->ShowNodeSlot(Slot(0, 0));
    SceneObject* target = Engine().CreateObject("Target");
    target->SetPosition({7.0F, 0.0F, 9.0F});

    system->ShowSingleTarget(target, Directions().Backward);
    EXPECT_EQ(system->CameraMode(), Mode::Single);
    EXPECT_EQ(singleRig->Position(), (Vector3{7.0F, 0.0F, 9.0F}));
    EXPECT_EQ(singleRig->Rotation(), Level::RotationFromDirection(Directions().Backward));
    EXPECT_TRUE(singleCamera->ActiveSelf());

    system->ShowNodeSlot(Slot(0, 2));
    EXPECT_EQ(system->CurrentNodeSlot(), Slot(0, 2));
    EXPECT_FALSE(CameraOf(Slot(0, 2))->IsLive());
    EXPECT_TRUE(CameraOf(Slot(0, 0))->IsLive());
    EXPECT_TRUE(singleCamera->ActiveSelf());
}

// Left and Right change the lane index by one, Forward and Backward the node index. From lane 1,
// node 1, Right gives lane 2, node 1 and Forward gives lane 1, node 2. A step outside the map, or
// a forward step while limited to left and right, keeps the slot.
TEST_F(CameraModes, ShowDirectionStepsByIndices) {
    struct Case {
        const char* name;
        int lane;
        int node;
        const kel::structure::Key& direction;
        bool limitToLeftRight;
        NodeSlot* expected;  // none: the shown slot stays
    };
    const Case cases[] = {
        {"forward refused when limited", 1, 1, Directions().Forward, true, nullptr},
        {"left of lane 0 is no node", 0, 1, Directions().Left, true, nullptr},
        {"right of lane 2 is no node", 2, 1, Directions().Right, true, nullptr},
        {"right, limited", 1, 1, Directions().Right, true, Slot(2, 1)},
        {"left, without connection", 1, 4, Directions().Left, false, Slot(0, 4)},
        {"forward", 1, 1, Directions().Forward, false, Slot(1, 2)},
        {"backward", 1, 1, Directions().Backward, false, Slot(1, 0)},
        {"beyond the last node", 1, 4, Directions().Forward, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts on slot 2 because a successful step lands on slot 0 of the neighbour; this also
        // resets the current slot between cases.
        system->ShowNodeSlot(Slot(c.lane, c.node, 2));
        system->ShowDirection(c.direction, c.limitToLeftRight);
        EXPECT_EQ(system->CurrentNodeSlot(),
                  c.expected != nullptr ? c.expected : Slot(c.lane, c.node, 2));
    }
}

TEST_F(CameraModes, ShowDirectionWithoutACurrentSlotDoesNothing) {
    system->ShowDirection(Directions().Forward, false);
    EXPECT_EQ(system->CurrentNodeSlot(), nullptr);
}

// The rig starts 4 away from the node: step 1/4, so the steps take t = 0, 0.25, 0.5, 0.75 and 1
// (each from where the rig is then); the sixth finds t > 1 and ends the glide.
TEST_F(CameraModes, TheOverviewGlideStepByStep) {
    system->ShowNodeSlot(Slot(1, 0));
    system->OverviewCameraMode(Directions().Forward);
    // Must come before ShowNodeSlot, which starts the glide from the distance it finds: 4 above
    // the node.
    overviewRig->SetPosition(NodePosition(1, 1) + Vector3{0.0F, 4.0F, 0.0F});
    system->ShowNodeSlot(Slot(1, 1));
    EXPECT_FALSE(CameraOf(Slot(1, 0))->IsLive());  // the last slot camera goes off
    EXPECT_FALSE(CameraOf(Slot(1, 1))->IsLive());

    float height = 4.0F;
    for (const float t : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
        SCOPED_TRACE(t);
        FixedStep();
        // Each step covers the fraction t of what is left, not of the whole way: the height goes
        // 4, 3, 1.5, 0.375 and 0.
        height -= height * t;
        EXPECT_NEAR(overviewRig->Position().y, height, 1e-5F);
    }
    EXPECT_EQ(overviewRig->Position(), NodePosition(1, 1));
    FixedStep();  // finds t > 1: the glide ends
    // Moves the rig away so that a glide still running would show by pulling it back to the node.
    overviewRig->SetPosition({0.0F, 50.0F, 0.0F});
    FixedStep();
    EXPECT_EQ(overviewRig->Position(), (Vector3{0.0F, 50.0F, 0.0F}));
}

TEST_F(CameraModes, AGlideOfZeroDistanceEndsAtOnce) {
    system->ShowNodeSlot(Slot(1, 2));
    system->OverviewCameraMode(Directions().Forward);
    system->ShowNodeSlot(Slot(1, 2, 1));  // the rig stands on the node already
    overviewRig->SetPosition({0.0F, 50.0F, 0.0F});
    // Two steps are needed: a glide's first step has t = 0 and moves nothing, so only the second
    // could reveal one still running.
    FixedStep();
    FixedStep();
    EXPECT_EQ(overviewRig->Position(), (Vector3{0.0F, 50.0F, 0.0F}));
}

// Distance 10, acceleration 4, maximum speed 40: the speed is 40 at the first step (0.1 + 10 x 4,
// capped) while the remaining distance goes 10, 6, 2, 0; at the fourth step the speed drops to 0
// and the fifth ends the swipe.
TEST_F(CameraModes, TheSwipeStepByStep) {
    system->ShowNodeSlot(Slot(1, 0));
    // Without this frame the main camera would not yet stand at the slot camera, where the
    // temporary camera is expected to start.
    StepFrames(1);  // the brain puts the main camera at the slot camera
    system->BeginNodeSlotTransition();
    EXPECT_TRUE(tmpCamera->ActiveSelf());
    EXPECT_EQ(tmpCamera->Position(), CameraOf(Slot(1, 0))->Object().Position());
    // Same x and height as the target camera at (100, 10, 100), so the swipe moves along z alone.
    // The long way keeps the camera from arriving, so its position depends only on the speed.
    tmpCamera->SetPosition({100.0F, 10.0F, -1000.0F});  // far from the target, on its line

    system->NodeSlotTransition(Slot(1, 1), 10.0F);
    EXPECT_TRUE(system->MovingTmpCamera());
    EXPECT_EQ(system->TmpCameraTarget(), &CameraOf(Slot(1, 1))->Object());
    // The way of one step at full speed: 40 x 0.02 = 0.8.
    const float stepLength = 40.0F * Engine().Time().FixedDeltaTime();
    struct Step {
        float distance;
        float travelled;
    };
    // Travelled counts full-speed steps, so z goes -999.2, -998.4, -997.6 and then stays. The
    // third step takes 4 from a remaining 2, and the distance stops at 0 instead of going
    // negative.
    const Step steps[] = {{6.0F, 1.0F}, {2.0F, 2.0F}, {0.0F, 3.0F}, {0.0F, 3.0F}, {0.0F, 3.0F}};
    for (const Step& step : steps) {
        FixedStep();
        EXPECT_FLOAT_EQ(system->Distance(), step.distance);
        EXPECT_NEAR(tmpCamera->Position().z, -1000.0F + step.travelled * stepLength, 1e-3F);
    }
    // The routine has ended but "moving" stays: a new transition only sets target and distance.
    system->NodeSlotTransition(Slot(1, 1), 10.0F);
    FixedStep();
    // A running swipe would have brought the distance down to 6 in this step.
    EXPECT_FLOAT_EQ(system->Distance(), 10.0F);
    EXPECT_NEAR(tmpCamera->Position().z, -1000.0F + 3.0F * stepLength, 1e-3F);

    // Clears the moving flag and hides the temporary camera. After that a new transition starts
    // stepping again, as the drop from 10 to 6 below shows.
    system->ReturnNodeSlotTransition();
    EXPECT_FALSE(system->MovingTmpCamera());
    EXPECT_FALSE(tmpCamera->ActiveSelf());
    system->BeginNodeSlotTransition();
    system->NodeSlotTransition(Slot(1, 1), 10.0F);
    FixedStep();
    EXPECT_FLOAT_EQ(system->Distance(), 6.0F);
}

TEST_F(CameraModes, ACameraChangeCleansUpTheSwipeAndTheShakes) {
    system->ShowNodeSlot(Slot(1, 0));
    system->BeginNodeSlotTransition();
    system->NodeSlotTransition(Slot(1, 1), 10.0F);
    // Read just before the change, because earlier calls may have cleaned up too; the check asks
    // for an increase, not for a number.
    const int before = shaker->cleanups;
    system->ShowNodeSlot(Slot(1, 2));
    EXPECT_GT(shaker->cleanups, before);
    EXPECT_FALSE(system->MovingTmpCamera());
    EXPECT_FALSE(tmpCamera->ActiveSelf());
    FixedStep();
    // One more swipe step would have made this 6.
    EXPECT_FLOAT_EQ(system->Distance(), 10.0F);  // the swipe stepped no more
}

// The target camera is looked up before the swipe starts, so a missing one is logged and the
// moving flag stays down.
TEST_F(CameraModes, ASwipeTowardsASlotWithoutCameraIsLogged) {
    system->ShowNodeSlot(Slot(2, 3));
    system->BeginNodeSlotTransition();
    system->NodeSlotTransition(Slot(2, 4), 10.0F);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "NodeCameraMovementSystem: NodeSlot Slot0 has no virtual camera"));
    EXPECT_FALSE(system->MovingTmpCamera());
}

TEST_F(CameraModes, OperationsNeedingAShownSlotLogAndChangeNoCamera) {
    system->OverviewCameraMode(Directions().Forward);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "CameraModeSystem: OverviewCameraMode needs a NodeSlot shown first"));
    // The rig is still at the origin, where the fixture created it.
    EXPECT_EQ(overviewRig->Position(), (Vector3{0.0F, 0.0F, 0.0F}));
    // A null slot is logged as "none" instead of being shown.
    system->ShowNodeSlot(nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("CameraModeSystem cannot show a NodeSlot none"));
}

}  // namespace
