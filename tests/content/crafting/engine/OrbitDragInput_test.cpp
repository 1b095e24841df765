// Dragging over the crafting window's drag area turns the orbit camera: a drag across the whole
// screen width is one turn, however fast it goes, and the orbit stops when the drag does.

#include <gtest/gtest.h>

#include "content/crafting/engine/OrbitDragInput.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/engine/CameraCraftingControlKBehavior.h"
#include "core/basic/KObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/VirtualCamera.h"
#include "platform/engine/ui/WidgetFixture.h"

namespace {

using platform::Vector3;
using vandrel::crafting::engine::OrbitDragInput;
using vandrel::ui::control::CameraCraftingControl;

class OrbitDrag : public widgettest::WidgetTest {
protected:
    OrbitDrag() {
        platform::SceneObject* unit = Engine().CreateObject("Unit");
        auto* defaultCamera =
            Engine().CreateObject("Default")->AddBehavior<platform::VirtualCamera>();
        defaultCamera->Object().SetPosition({0.0F, 1.0F, -5.0F});  // behind the unit: angle 0
        auto* orbitCamera = Engine().CreateObject("Orbit")->AddBehavior<platform::VirtualCamera>();
        orbit = orbitCamera->Object().AddBehavior<platform::OrbitalBody>();
        orbit->SetTarget(unit);
        OrbitDragInput::ConfigureOrbit(*orbit);
        auto* view =
            Engine()
                .CreateObject("CameraView")
                ->AddBehavior<vandrel::ui::control::engine::CameraCraftingControlKBehavior>();
        view->SetDefaultCamera(defaultCamera);
        view->SetOrbitCamera(orbitCamera);
        control = kel::basic::KObject::Make<CameraCraftingControl>(kel::structure::Key("Camera"));
        view->SetComponent(control);
        // The drag area over the whole 3D view.
        platform::SceneObject* area =
            MakePanel("DragArea", MakeCanvas(), {0.0F, 0.0F, kScreen.x, kScreen.y});
        drag = area->AddBehavior<OrbitDragInput>();
        StepFrames(1);
    }

    // Presses at x, moves by the steps (one frame each) and releases.
    void Drag(float a_x, const std::vector<float>& a_steps) {
        platform::InputState& input = Engine().Input();
        input.SetMousePosition({a_x, 300.0F, 0.0F});
        input.SetMouseButton(0, true);
        StepFrames(1);
        for (const float step : a_steps) {
            a_x += step;
            input.SetMousePosition({a_x, 300.0F, 0.0F});
            StepFrames(1);
        }
        input.SetMouseButton(0, false);
        StepFrames(1);
    }

    platform::OrbitalBody* orbit = nullptr;
    OrbitDragInput* drag = nullptr;
    std::shared_ptr<CameraCraftingControl> control;
};

TEST_F(OrbitDrag, ADragOfNPixelsTurnsTheOrbitByNOverTheScreenWidthOfATurn) {
    const struct {
        std::vector<float> steps;  // pixels a frame, the first past the drag threshold
        float degrees;
    } cases[] = {
        {{40.0F, 40.0F, 20.0F}, 100.0F / 800.0F * 360.0F},
        {{-30.0F, -50.0F}, -80.0F / 800.0F * 360.0F},
        // Faster than the axis goes in one frame: the rest is handed on in the next frames.
        {{500.0F}, 500.0F / 800.0F * 360.0F},
    };
    for (const auto& entry : cases) {
        control->OrbitCamera();
        const float start = orbit->HorizontalAxis().value;
        Drag(200.0F, entry.steps);
        EXPECT_TRUE(StepUntil([&] { return drag->Owed() == 0.0F; }, 10));
        StepFrames(2);
        EXPECT_NEAR(std::remainder(orbit->HorizontalAxis().value - start - entry.degrees, 360.0F),
                    0.0F, 1e-3F)
            << entry.degrees;
        // Still once the drag is done; freezing keeps the angle.
        const float after = orbit->HorizontalAxis().value;
        StepFrames(3);
        EXPECT_NEAR(orbit->HorizontalAxis().value, after, 1e-5F);
        control->FreezeOrbitCamera();
    }
}

TEST_F(OrbitDrag, AFrozenOrbitIgnoresDrags) {
    control->OrbitCamera();
    control->FreezeOrbitCamera();
    Drag(200.0F, {60.0F, 60.0F});
    StepFrames(3);
    EXPECT_NEAR(orbit->HorizontalAxis().value, 0.0F, 1e-5F);
    // The camera stands where the angle says, behind the unit.
    const Vector3 where = orbit->Object().Position();
    EXPECT_NEAR(where.x, 0.0F, 1e-4F);
    EXPECT_LT(where.z, 0.0F);
}

}  // namespace
