#pragma once
// DrawFrame: what one frame shows, drawn through a renderer, back to front:
// 1. the world seen from the main camera: every active, enabled WorldShape in front of the
//    camera, farthest first (ties in search order), with its label by it (see WorldLabels);
// 2. the canvases in draw order (see Canvas), each widget's graphic over its rectangle with
//    its effective alpha (see AlphaGroup), clipped by the scroll views above it; graphics
//    whose effective alpha is 0 or less are left out.
// The engine never draws by itself: a host (the SDL window) calls this after each Step.

#include <vector>

#include "platform/engine/render/Rect.h"
#include "platform/engine/render/Renderer.h"

namespace platform {

class Engine;
class WorldShape;

// A world shape's label as the frame draws it, clear of the labels drawn before it (farther
// shapes first), so the labels of shapes standing side by side never overlap: under the shape's
// square in a box twice its width, else over it, else under or over it in its own width; the
// text shrunk to fit the box, and when even the smallest label size (7 pixels) is too wide, cut
// to the beginning of the name that fits. A shape without a label, too narrow for one letter or
// with no free place for it has none.
struct WorldLabel {
    const WorldShape* shape = nullptr;
    Rect box;
    TextBlock text;
};

// The labels of the shapes the main camera sees, in drawing order.
[[nodiscard]] std::vector<WorldLabel> WorldLabels(const Engine& a_engine);

void DrawFrame(const Engine& a_engine, Renderer& a_renderer);

}  // namespace platform
