/*
 * Finds the canvases to draw and visits their objects from parent to child, giving each visit its
 * pixel rectangle, alpha, clip and pointer state. The state travels down by value: each object
 * changes its own copy and hands that to its children, so siblings do not affect each other.
 * Layout is done in canvas units and multiplied by the scale only for the visit.
 */
#include "platform/engine/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"

namespace platform {
namespace {

// The walk keeps rectangles in the canvas's units and gives the visits pixels.
void Walk(const SceneObject& a_object, const Rect& a_parentUnits, const Rect& a_screenUnits,
          WidgetVisit a_visit, const std::function<void(const WidgetVisit&)>& a_callback) {
    // Returning here skips the whole subtree.
    if (!a_object.ActiveInHierarchy()) {
        return;
    }
    // These fields belong to one object and are reset; scale, groupAlpha, passesPointer and clip
    // carry on from the parent.
    a_visit.object = &a_object;
    a_visit.graphic = nullptr;
    a_visit.renderer = nullptr;
    const RectTransform* rect = nullptr;
    const ScrollViewWidget* scroll = nullptr;
    bool canvas = false;
    for (std::size_t i = 0; i < a_object.BehaviorCount(); ++i) {
        const Behavior* behaviour = a_object.BehaviorAt(i);
        // The first behaviour of each kind wins, whereas every enabled alpha group counts.
        if (a_visit.graphic == nullptr) {
            a_visit.graphic = BehaviorCast<Graphic>(behaviour);
        }
        if (a_visit.renderer == nullptr) {
            a_visit.renderer = BehaviorCast<WidgetRenderer>(behaviour);
        }
        if (rect == nullptr) {
            rect = BehaviorCast<RectTransform>(behaviour);
        }
        if (scroll == nullptr) {
            scroll = BehaviorCast<ScrollViewWidget>(behaviour);
        }
        canvas = canvas || BehaviorCast<Canvas>(behaviour) != nullptr;
        if (const auto* group = BehaviorCast<AlphaGroup>(behaviour);
            group != nullptr && group->Enabled()) {
            // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. Once one group lets the
            // pointer pass, no group below can take that back.
            a_visit.groupAlpha *= group->Alpha();
            a_visit.passesPointer = a_visit.passesPointer || !group->BlocksPointer();
        }
    }
    // A canvas spans the screen wherever it sits in the tree, and its own RectTransform is not
    // consulted. Other objects without one fill their parent.
    Rect units = a_screenUnits;
    if (!canvas) {
        units = rect != nullptr ? rect->RectIn(a_parentUnits) : a_parentUnits;
    }
    const float scale = a_visit.scale;
    a_visit.rect = {units.x * scale, units.y * scale, units.width * scale, units.height * scale};
    a_callback(a_visit);
    if (scroll != nullptr && scroll->Enabled()) {
        // Set after the callback, so a scroll view clips its descendants but not itself. Nested
        // views clip to the area they share.
        a_visit.clip = a_visit.clip ? a_visit.clip->Intersect(a_visit.rect) : a_visit.rect;
    }
    for (std::size_t i = 0; i < a_object.ChildCount(); ++i) {
        Walk(*a_object.Child(i), units, a_screenUnits, a_visit, a_callback);
    }
}

bool HasCanvasAbove(const SceneObject& a_object) {
    // Starts at the parent, so a canvas does not find itself.
    for (const SceneObject* parent = a_object.Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (parent->GetBehavior<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

// An object without a widget renderer counts as fully opaque here.
float WidgetVisit::Alpha() const noexcept {
    return groupAlpha * (renderer != nullptr ? renderer->Alpha() : 1.0F);
}

// The point is in screen pixels, like rect and clip.
bool WidgetVisit::IsHitBy(Vector2 a_point) const noexcept {
    return graphic != nullptr && graphic->IsActiveAndEnabled() && !passesPointer &&
           (renderer == nullptr || renderer->PointerTarget()) && rect.Contains(a_point) &&
           (!clip || clip->Contains(a_point));
}

std::vector<Canvas*> RootCanvases(const Engine& a_engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : a_engine.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && !HasCanvasAbove(canvas->Object())) {
            canvases.push_back(canvas);
        }
    }
    // Stability matters: canvases of equal order must keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a_left, const Canvas* a_right) {
                         return a_left->SortOrder() < a_right->SortOrder();
                     });
    return canvases;
}

void WalkCanvas(const Canvas& a_canvas, const std::function<void(const WidgetVisit&)>& a_visit) {
    const SceneObject& root = a_canvas.Object();
    WidgetVisit visit;
    visit.scale = RectTransform::ScaleOf(root);
    const Rect screen = RectTransform::ScreenOf(root);
    // Walk multiplies the scale back in: at 2/3, a screen 1280 wide spans 1920 units, and x = 960
    // lands on pixel 640.
    const Rect units{0.0F, 0.0F, screen.width / visit.scale, screen.height / visit.scale};
    Walk(root, units, units, visit, a_visit);
}

}  // namespace platform
