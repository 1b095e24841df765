// The crafting camera's view: exactly the current camera is active, the orbit starts where the
// last camera stood and takes the "Horizontal" input until frozen, and slot holders' cameras
// of the screen's orientation are registered, overwritten and restored.

#include <gtest/gtest.h>

#include <string>

#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/engine/CameraCraftingControlKBehavior.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

using kel::game::crafting::engine::SlotHolder;
using kel::structure::Key;
using platform::SceneObject;
using platform::VirtualCamera;
using vandrel::ui::control::CameraCraftingControl;
using vandrel::ui::control::engine::CameraCraftingControlKBehavior;

class CameraCraftingView : public testsupport::EngineTest {
protected:
    CameraCraftingView() {
        Engine().Screen().SetSize(800, 600);  // landscape
        unit = Engine().CreateObject("Unit");
        defaultCamera = MakeCamera("Default", nullptr);
        defaultCamera->Object().SetPosition({5.0F, 2.0F, 0.0F});
        orbitCamera = MakeCamera("Orbit", nullptr);
        orbit = orbitCamera->Object().AddBehavior<platform::OrbitalBody>();
        orbit->SetTarget(unit);
        orbit->HorizontalAxis().inputAxisName.clear();
        view = Engine().CreateObject("CameraView")->AddBehavior<CameraCraftingControlKBehavior>();
        view->SetDefaultCamera(defaultCamera);
        view->SetOrbitCamera(orbitCamera);
        control = kel::basic::KObject::Make<CameraCraftingControl>(Key("Camera"));
        view->SetComponent(control);
    }

    VirtualCamera* MakeCamera(const std::string& a_name, SceneObject* a_parent,
                              const char* a_orientation = nullptr) {
        SceneObject* object = Engine().CreateObject(a_name, a_parent);
        if (a_orientation != nullptr) {
            object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_orientation));
        }
        return object->AddBehavior<VirtualCamera>();
    }
    // A slot holder of the slot with a landscape and a portrait camera of its own, and a
    // landscape camera one level further down (not the holder's own); slot cameras start
    // hidden.
    SlotHolder* MakeHolder(const std::string& a_name, const char* a_slot) {
        SceneObject* object = Engine().CreateObject(a_name);
        // The holder wakes, and makes its slot id, with its key holder set.
        object->SetActive(false);
        auto* key = object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_slot));
        auto* holder = object->AddBehavior<SlotHolder>();
        holder->SetKeyHolder(key);
        object->SetActive(true);
        MakeCamera(a_name + ".Landscape", object, "Landscape")->Object().SetActive(false);
        MakeCamera(a_name + ".Portrait", object, "Portrait")->Object().SetActive(false);
        SceneObject* nested = Engine().CreateObject(a_name + ".Nested", object);
        MakeCamera(a_name + ".Nested.Landscape", nested, "Landscape")->Object().SetActive(false);
        return holder;
    }
    // The names of the cameras active in the hierarchy, in search order.
    std::string Active() {
        std::string names;
        for (VirtualCamera* camera : Engine().FindObjectsOfType<VirtualCamera>()) {
            names += (names.empty() ? "" : " ") + camera->Object().Name();
        }
        return names;
    }

    SceneObject* unit = nullptr;
    VirtualCamera* defaultCamera = nullptr;
    VirtualCamera* orbitCamera = nullptr;
    platform::OrbitalBody* orbit = nullptr;
    CameraCraftingControlKBehavior* view = nullptr;
    std::shared_ptr<CameraCraftingControl> control;
};

TEST_F(CameraCraftingView, TheOrbitStartsWhereTheLastCameraStoodAndKeepsItsAngleWhenFrozen) {
    EXPECT_EQ(view->Orbit(), orbit);
    control->OrbitCamera();
    EXPECT_EQ(Active(), "Orbit");
    EXPECT_NEAR(orbit->HorizontalAxis().value, -90.0F, 1e-4F);  // the default camera at +x
    EXPECT_EQ(orbit->HorizontalAxis().inputAxisName, "Horizontal");

    orbit->HorizontalAxis().value = 30.0F;
    orbit->HorizontalAxis().inputAxisValue = 0.7F;
    control->FreezeOrbitCamera();
    EXPECT_EQ(Active(), "Orbit");
    EXPECT_EQ(orbit->HorizontalAxis().inputAxisName, "");
    EXPECT_EQ(orbit->HorizontalAxis().inputAxisValue, 0.0F);

    control->OrbitCamera();  // resumes at the frozen angle
    EXPECT_EQ(control->LastCameraId(), CameraCraftingControl::k_OrbitStopCamera());
    EXPECT_NEAR(orbit->HorizontalAxis().value, 30.0F, 1e-4F);
    EXPECT_EQ(orbit->HorizontalAxis().inputAxisName, "Horizontal");

    control->LookAtDefault();
    EXPECT_EQ(Active(), "Default");
}

TEST_F(CameraCraftingView, SlotCamerasOfTheOrientationAreRegisteredOverwrittenAndRestored) {
    SlotHolder* hardpoint = MakeHolder("Hardpoint", "Slot.Hardpoint");
    SlotHolder* part = MakeHolder("Part", "Slot.Hardpoint");
    SlotHolder* plating = MakeHolder("Plating", "Slot.Plating");
    const Key slot = hardpoint->SlotId()->Id();
    view->ConfigureVirtualSlotCamera(*hardpoint);
    view->ConfigureVirtualSlotCamera(*part);  // the slot keeps its first camera
    control->LookAt(slot);
    EXPECT_EQ(Active(), "Hardpoint.Landscape");

    view->OverwriteVirtualSlotCamera(*part);
    control->LookAtDefault();
    control->LookAt(slot);
    EXPECT_EQ(Active(), "Part.Landscape");
    view->RemoveOverwrittenSlotCamera(*part);
    control->LookAtDefault();
    control->LookAt(slot);
    EXPECT_EQ(Active(), "Hardpoint.Landscape");

    // An overwrite of a slot without a camera leaves none once removed; the frozen orbit's id
    // names no camera, so freezing from a slot camera shows none.
    view->OverwriteVirtualSlotCamera(*plating);
    EXPECT_EQ(view->Camera(plating->SlotId()->Id()),
              plating->Object().Child(0)->GetBehavior<VirtualCamera>());
    view->RemoveOverwrittenSlotCamera(*plating);
    EXPECT_EQ(view->Camera(plating->SlotId()->Id()), nullptr);
    control->FreezeOrbitCamera();
    EXPECT_EQ(Active(), "");
}

TEST_F(CameraCraftingView, APortraitScreenTakesThePortraitCameras) {
    Engine().Screen().SetSize(600, 800);
    SlotHolder* hardpoint = MakeHolder("Hardpoint", "Slot.Hardpoint");
    view->ConfigureVirtualSlotCamera(*hardpoint);
    control->LookAt(hardpoint->SlotId()->Id());
    EXPECT_EQ(Active(), "Hardpoint.Portrait");
}

}  // namespace
