// Placing rectangles at screen points, and views that follow a world position each frame.

#include <gtest/gtest.h>

#include "../Near.h"
#include "WidgetFixture.h"
#include "platform/engine/CameraBrain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VirtualCamera.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

using enginetest::ExpectNear;

// The base fixture makes the screen 800 by 600, and its canvases use that size as their reference,
// so the numbers below are plain pixels.
class ScreenPlacement : public widgettest::WidgetTest {};

TEST_F(ScreenPlacement, ARectanglePutAtAScreenPointHasItsPivotThereWhateverItsAnchors) {
    struct Case {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
    };
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = MakeRect("Parent", canvas, {100.0F, 50.0F, 400.0F, 300.0F});
    // The cases are a point anchor at the parent's centre, one at its top-right corner with the
    // pivot at the rectangle's top left, and a stretch over the whole parent with an uneven pivot.
    for (const Case& c : {Case{{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}},
                          Case{{1.0F, 1.0F}, {1.0F, 1.0F}, {0.0F, 1.0F}},
                          Case{{0.0F, 0.0F}, {1.0F, 1.0F}, {0.25F, 0.75F}}}) {
        auto* rect = Engine().CreateObject("Label", parent)->AddBehavior<RectTransform>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta({40.0F, 20.0F});
        rect->SetScreenPosition({250.0F, 200.0F});
        ExpectNear(rect->ScreenPosition(), {250.0F, 200.0F});
        const platform::Rect onScreen = rect->ScreenRect();
        // The pivot point is worked out again from the corner and size. In the stretched case the
        // size is 440 by 320, the parent's plus the delta, so the corner lies at (140, -40) and
        // the pivot still falls on (250, 200).
        ExpectNear(Vector2{onScreen.x + c.pivot.x * onScreen.width,
                           onScreen.y + c.pivot.y * onScreen.height},
                   {250.0F, 200.0F});
    }
    // A canvas spans the screen: its position is the screen's pivot point.
    auto* canvasRect = canvas->AddBehavior<RectTransform>();
    ExpectNear(canvasRect->ScreenPosition(), {400.0F, 300.0F});
    EXPECT_TRUE(canvasRect->ContainsScreenPoint({799.0F, 0.0F}));
    // The left and bottom edges belong to the rectangle, the right edge does not: x = 800 is
    // already outside.
    EXPECT_FALSE(canvasRect->ContainsScreenPoint({800.0F, 300.0F}));
}

// A label that puts itself every frame at the main camera's screen point of a world position.
class WorldLabel final : public platform::Behavior {
public:
    Vector3 world;

protected:
    void Update() override {
        const platform::Camera* camera = GetEngine().MainCamera();
        // Without a main camera the label keeps its last place.
        if (camera == nullptr) {
            return;
        }
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The depth in z is dropped. The object needs a RectTransform beside this behaviour, which
        // MakeRect has added.
        Object().GetBehavior<RectTransform>()->SetScreenPosition({screen.x, screen.y});
    }
};

TEST_F(ScreenPlacement, AViewFollowsTheCameraOneFrameAfterTheBrainMovedIt) {
    SceneObject* main = Engine().CreateObject("Main Camera");
    auto* camera = main->AddBehavior<platform::Camera>();
    camera->SetMain(true);
    camera->SetFieldOfView(90.0F);  // at distance d the half height is d
    main->AddBehavior<platform::CameraBrain>();
    SceneObject* slotCamera = Engine().CreateObject("SlotCamera");
    slotCamera->SetPosition({0.0F, 0.0F, -10.0F});
    slotCamera->AddBehavior<platform::VirtualCamera>();

    SceneObject* label = MakeRect("Label", MakeCanvas(), {0.0F, 0.0F, 10.0F, 10.0F});
    label->AddBehavior<WorldLabel>()->world = {0.0F, 0.0F, 0.0F};
    // In the first frame the label reads the camera before the brain has moved it to the slot, so
    // only the second frame shows the settled place.
    StepFrames(2);
    ExpectNear(label->GetBehavior<RectTransform>()->ScreenPosition(), {400.0F, 300.0F});

    slotCamera->SetPosition({-10.0F, 0.0F, -10.0F});  // the point now lies right of centre
    StepFrames(1);
    ExpectNear(label->GetBehavior<RectTransform>()->ScreenPosition(), {400.0F, 300.0F});
    StepFrames(1);
    // The point is 10 units to the right at distance 10, where half the height, 300 pixels, is
    // also 10 units. That puts it 300 pixels right of the centre at 400.
    ExpectNear(label->GetBehavior<RectTransform>()->ScreenPosition(), {700.0F, 300.0F});
}

}  // namespace
