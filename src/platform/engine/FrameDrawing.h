#pragma once
// DrawFrame: what one frame shows, drawn through a renderer, back to front:
// 1. the world seen from the main camera: every active, enabled WorldShape in front of the
//    camera, farthest first (ties in search order), with its label; a label whose line would
//    meet one drawn before (a unit and the parts it carries stand at one point) stands a line
//    lower, as often as needed, so no two labels cover each other;
// 2. the canvases in draw order (see Canvas), each widget's graphic over its rectangle with
//    its effective alpha (see AlphaGroup), clipped by the scroll views above it; graphics
//    whose effective alpha is 0 or less are left out.
// The engine never draws by itself: a host (the SDL window) calls this after each Step.

namespace platform {

class Engine;
class Renderer;

void DrawFrame(const Engine& a_engine, Renderer& a_renderer);

}  // namespace platform
