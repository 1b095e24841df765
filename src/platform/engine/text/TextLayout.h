#pragma once
// Text layout: where the characters of a TextBlock stand inside a box. It is done here,
// once for every backend, in the units of the block (see TextBlock::scale) and with the
// advances of the shared FontLibrary, so a text measures the same headless and in the
// window, at every window size.
//
// The rules:
// - The characters are the code points of the runs' texts joined (UTF-8; see Utf8.h);
//   indices below count them.
// - A line break ("\n") ends its line and belongs to it. With wrapping, a word (characters
//   between blanks and line breaks, across changes of style) that does not fit after the
//   words already on its line starts the next line; the blanks before it stay, undrawn, at
//   the end of the line it leaves. A word wider than the box alone is broken between
//   characters, at least one character a line. Blanks at the start of a line the text
//   begins, or a line break begins, are kept.
// - A line is as high as the highest line height of its characters' faces and sizes;
//   lines stand line spacing times the line's height below the line above. Text without
//   characters has one empty line of its first run's size (none without runs).
// - With truncation, the lines that do not fit the box's height whole are left out, but
//   the first line is always kept.
// - Best fit multiplies every size by 0.9 at a time (down to 0.05) until no line is left
//   out, no word is broken and, without wrapping, no line is wider than the box.
// - Each line is aligned within the box's width by its drawn width (without the blanks
//   at its end); the lines together are aligned within the box's height.
// - A monospaced run advances every character by its cell (never narrower than a digit of
//   the face, FontLibrary::MonospaceCell); tabs advance as blanks and
//   other control characters not at all; neither is drawn.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/engine/render/Rect.h"
#include "platform/engine/render/Renderer.h"

namespace platform {

class FontLibrary;

// A stretch of one run's characters on one line, drawn as one piece.
struct TextSegment {
    std::size_t run = 0;
    std::string text;
    float x = 0.0F;      // from the box's left edge
    float width = 0.0F;  // its advances
    float size = 0.0F;   // the run's size after best fit
};

struct TextLine {
    std::vector<TextSegment> segments;
    float top = 0.0F;       // from the box's top edge, downwards
    float height = 0.0F;
    float baseline = 0.0F;  // from the line's top, downwards
    float x = 0.0F;         // where its drawn text starts, from the box's left edge
    float width = 0.0F;     // of its drawn text
    // The characters it holds: [firstChar, endChar).
    std::size_t firstChar = 0;
    std::size_t endChar = 0;
    // The x (from the box's left edge) before each of its characters and after the last:
    // endChar - firstChar + 1 places.
    std::vector<float> caretX;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float fit = 1.0F;        // what best fit multiplied the sizes by
    float height = 0.0F;     // from the first kept line's top to the last one's bottom
    bool truncated = false;  // lines left out, a word broken, or a line wider than the box
    std::size_t charCount = 0;

    // Where a caret before the character of the index stands: its line and x. At the place
    // between two lines (a wrap or a line break) it starts the later line; past the last
    // kept line it stands at that line's end. None without lines.
    struct Caret {
        std::size_t line = 0;
        float x = 0.0F;
    };
    [[nodiscard]] Caret CaretAt(std::size_t a_char) const;
    // The caret place nearest to a point (from the box's top-left corner, y downwards).
    [[nodiscard]] std::size_t CharNearest(Vector2 a_point) const;
};

// Lays the text out in a box of the size (units), with the library's advances.
[[nodiscard]] TextLayout ComputeTextLayout(const TextBlock& a_text, Vector2 a_box,
                                           const FontLibrary& a_fonts);

// The same with the shared library, remembered for the text and box (colours, scale and
// scroll do not count) so that unchanged text is laid out once. Main thread only.
[[nodiscard]] std::shared_ptr<const TextLayout> LayOutText(const TextBlock& a_text, Vector2 a_box);
// The layout of a text drawn in a rectangle of screen pixels.
[[nodiscard]] std::shared_ptr<const TextLayout> LayOutTextIn(const TextBlock& a_text,
                                                             const Rect& a_rect);

}  // namespace platform
