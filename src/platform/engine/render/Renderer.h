#pragma once
// Renderer: the seam between a frame's drawing (DrawFrame) and whatever puts pixels on
// a screen. A frame is BeginFrame, any number of draw calls in back-to-front order, and
// EndFrame. Rectangles and points are screen pixels with the origin at the bottom-left
// corner; colours arrive with the effective alpha already multiplied into their alpha.
// NullRenderer records the calls (the headless default); the SDL host draws them.
// Text is laid out by the platform (text/TextLayout.h), not by the backend, so a text
// breaks into the same lines whatever draws it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"
#include "platform/engine/render/Rect.h"

namespace platform {

enum class RectStyle { Filled, Outline };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    int size = 14;  // units of the text block (pixels at scale 1)
    // Above 0: every character takes this many ems (of its size), its glyph centred in
    // that cell, so digits that change keep their places; 0: each its own advance.
    float monospace = 0.0F;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Text to lay out inside a rectangle (text/TextLayout.h has the rules): broken into lines
// at blanks to fit its width, a word wider than the box broken between characters, and
// at line breaks ("\n"); lines line-spacing times their height apart; lines that do not
// fit the box's height left out (the first one is clipped). With best fit the sizes shrink
// until the text fits. Nothing of it is painted outside its rectangle.
struct TextBlock {
    std::vector<TextRun> runs;
    float lineSpacing = 1.0F;
    bool bestFit = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Off: only line breaks end lines, which may run past the box's width (clipped).
    bool wrap = true;
    // Off: every line is kept, also those past the box's height (clipped); an input field
    // scrolls them into view.
    bool truncate = true;
    // Pixels per unit: the box is laid out in units (its pixels divided by the scale), the
    // sizes are units, and the result is drawn at this scale, so a text breaks into the same
    // lines at every scale.
    float scale = 1.0F;
    // Units the laid-out text is moved by before it is drawn: x to the left, y upwards
    // (an input field keeps its caret in view).
    Vector2 scroll;

    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    // Starts a frame of the screen's size.
    virtual void BeginFrame(int a_width, int a_height) = 0;
    // Limits the draw calls that follow to the rectangle (none: the whole screen).
    virtual void SetClip(const std::optional<Rect>& a_clip) = 0;
    virtual void DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) = 0;
    // Draws the picture's pixels stretched over the rectangle, tinted by the colour; only the
    // left `a_fill` part (0 to 1) of the picture and of the rectangle is drawn. Called only
    // for pictures that have pixels or a file to read them from.
    virtual void DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                           Color a_tint, float a_fill) = 0;
    // Draws the text as LayOutText lays it out in the rectangle, clipped to the rectangle
    // (and to the clip in force).
    virtual void DrawText(const Rect& a_rect, const TextBlock& a_text) = 0;
    // A polyline through the points, of the width in pixels.
    virtual void DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace platform
