#pragma once
// The walk over the widgets of the canvases that drawing and hit-testing share.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/render/Rect.h"

namespace platform {

class Canvas;
class Engine;
class Graphic;
class SceneObject;
class WidgetRenderer;

// One object of a canvas as the walk reaches it.
struct WidgetVisit {
    const SceneObject* object = nullptr;
    Rect rect;                                 // its screen rectangle (pixels)
    float scale = 1.0F;                        // the pixels of one unit of its canvas
    float groupAlpha = 1.0F;                   // the product of the enabled alpha groups above
    bool passesPointer = false;                // under a group that does not block the pointer
    std::optional<Rect> clip;                  // the scroll views above clip it to this
    const Graphic* graphic = nullptr;          // its graphic, if any
    const WidgetRenderer* renderer = nullptr;  // its widget renderer, if any

    // The graphic's alpha before its colour: group alpha times the renderer's alpha.
    [[nodiscard]] float Alpha() const noexcept;
    // True when a pointer at the point hits this object's graphic.
    [[nodiscard]] bool IsHitBy(Vector2 a_point) const noexcept;
};

// The canvases to draw, in draw order: enabled canvases on objects active in the
// hierarchy that have no canvas above them, by ascending sort order, ties in search order.
[[nodiscard]] std::vector<Canvas*> RootCanvases(const Engine& a_engine);

// Visits the canvas's object and its active descendants in pre-order (draw order).
void WalkCanvas(const Canvas& a_canvas, const std::function<void(const WidgetVisit&)>& a_visit);

}  // namespace platform
