#pragma once
// The markup of rich text:
// - <b>bold</b>, <i>italic</i>;
// - <color=#RRGGBB>, <color=#RRGGBBAA> or <color=NAME> (red, green, blue, white, black,
//   yellow, grey) up to </color>;
// - <size=N> (1 to 999 units) up to </size>;
// - <mspace=Nem> or <mspace=N> (N ems, or N units, above 0 and at most 100 ems) up to
//   </mspace>: every character takes that much room (at least a digit's width, so digits
//   never overlap), so changing digits keep their places;
// - <br> a line break (as is "\n" in the text itself);
// - the entities &lt; (<), &gt; (>) and &amp; (&), so a text can show what would be a tag;
// - everything between <noparse> and the next </noparse> (or the end) is text as it stands,
//   entities included.
// Tags nest. A tag that is not one of these, a value that does not parse, and a closing tag
// with no open tag of its kind are kept as text; tags left open run to the end.
//
// Text that comes from a player or a peer (names, configurations) is escaped with
// EscapeRichText before it becomes part of rich text: it then shows as it was typed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Renderer.h"

namespace platform {

// The runs of the text in the base style changed by its tags; neighbouring runs of one
// style are joined, empty ones left out.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view a_text, const TextRun& a_base);

// The text written so that rich text shows it exactly, no part of it read as a tag or an
// entity ("<" becomes "&lt;", "&" becomes "&amp;").
[[nodiscard]] std::string EscapeRichText(std::string_view a_text);

}  // namespace platform
