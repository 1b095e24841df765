#pragma once
// The markup of rich text: <b>bold</b>, <i>italic</i>, <color=#RRGGBB>, <color=#RRGGBBAA>
// or <color=NAME> (red, green, blue, white, black, yellow, grey) up to </color>, and
// <size=N> (1 to 999 pixels) up to </size>. Tags nest. Everything between <noparse> and the
// next </noparse> (or the end) is text. A tag that is not one of these, a value that does not
// parse, and a closing tag with no open tag of its kind are kept as text; tags left open run
// to the end.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Renderer.h"

namespace platform {

// The runs of the text in the base style changed by its tags; neighbouring runs of one
// style are joined, empty ones left out.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view a_text, const TextRun& a_base);

// The text as markup that shows exactly the text: every "<" is put inside <noparse>, so no
// part of it opens a tag, whatever it holds.
[[nodiscard]] std::string EscapeRichText(std::string_view a_text);

}  // namespace platform
