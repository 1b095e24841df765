/*
 * Turns runs of styled text into positioned lines and keeps the results for reuse. Characters are
 * measured once at fit 1, split into index ranges, and each range is built into a line with x
 * counted from 0. If the lines do not fit the box and best fit is on, the splitting and building
 * are repeated at a smaller fit from the same measurements. Alignment comes last, since it shifts
 * finished lines by the space left over. A process-wide cache sits in front of all this, keyed by
 * the text and the box in the text's own units.
 */
#include "platform/engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/text/Utf8.h"

namespace platform {
namespace {

// Widths and heights are sums of floats: they are compared with this much slack.
constexpr float kSlack = 1e-3F;
// Fits tried run 1, 0.9, 0.81 and so on; the 28th step gives about 0.052 and the next would fall
// below kSmallestFit, so the search ends there.
constexpr float kShrink = 0.9F;
constexpr float kSmallestFit = 0.05F;

bool IsBlank(char32_t a_char) noexcept {
    return a_char == ' ' || a_char == '\t';
}

// Holds the advance unscaled, so another fit needs only a multiplication and no second look at the
// fonts.
struct Char {
    char32_t value = 0;
    std::size_t run = 0;
    std::size_t offset = 0;  // in its run's text
    std::size_t length = 0;
    float advance = 0.0F;  // at fit 1
};

// A run's line metrics at its size (fit 1).
struct RunMetrics {
    float ascent = 0.0F;
    float descent = 0.0F;
    float height = 0.0F;
};

// The characters of all runs in one sequence. metrics has one entry per run, also for a run
// without text, so Char::run indexes it directly.
struct Prepared {
    std::vector<Char> chars;
    std::vector<RunMetrics> metrics;
};

Prepared Prepare(const TextBlock& a_text, const FontLibrary& a_fonts) {
    Prepared prepared;
    for (std::size_t index = 0; index < a_text.runs.size(); ++index) {
        const TextRun& run = a_text.runs[index];
        const FontStyle style = StyleOf(run.bold, run.italic);
        // A size below 1 counts as 1. BuildLine clamps a segment's size the same way; the two must
        // agree or the drawn size would not match the measured advances.
        const auto size = static_cast<float>(std::max(run.size, 1));
        const LineMetrics metrics = a_fonts.Metrics(style);
        prepared.metrics.push_back(
            {metrics.ascent * size, metrics.descent * size, metrics.height * size});
        // A cell of 0 means proportional advances; a monospace value that is zero, negative,
        // infinite or NaN ends up there too.
        const float cell = std::isfinite(run.monospace) && run.monospace > 0.0F
                               ? a_fonts.MonospaceCell(style, run.monospace) * size
                               : 0.0F;
        for (const CodePoint& point : DecodeUtf8(run.text)) {
            Char added{point.value, index, point.offset, point.length, 0.0F};
            added.advance = cell > 0.0F ? cell : a_fonts.Advance(style, point.value) * size;
            prepared.chars.push_back(added);
        }
    }
    return prepared;
}

// One line as indices into Prepared::chars. Between drawnEnd and end lie the blanks and the line
// break that belong to the line but are not drawn.
struct Break {
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t drawnEnd = 0;  // the characters [first, drawnEnd) are drawn
};

// Greedy line breaking. The returned ranges follow each other without gaps from 0 to the last
// character, and there is at least one. a_cut is only ever set to true here, so the caller must
// start it at false.
std::vector<Break> BreakLines(const Prepared& a_prepared, bool a_wrap, float a_width, float a_fit,
                              bool& a_cut) {
    const std::vector<Char>& chars = a_prepared.chars;
    std::vector<Break> lines;
    std::size_t first = 0;
    std::size_t drawnEnd = 0;
    float pen = 0.0F;
    // Ends the current line and starts the next at a_end. Setting drawnEnd equal to first marks
    // the new line as having nothing drawn yet, which the wrapping tests below rely on.
    const auto close = [&](std::size_t a_end) {
        lines.push_back({first, a_end, drawnEnd});
        first = a_end;
        drawnEnd = a_end;
        pen = 0.0F;
    };
    const auto fitsAfter = [&](float a_more) { return pen + a_more <= a_width + kSlack; };
    std::size_t at = 0;
    while (at < chars.size()) {
        const char32_t value = chars[at].value;
        if (value == '\n') {
            // The line break goes into the line it ends; drawnEnd stays where the last word left
            // it, so blanks before the break are not drawn.
            close(at + 1);
            ++at;
            continue;
        }
        // Blanks move the pen but not drawnEnd. They count as drawn only once a later word on the
        // same line moves drawnEnd past them.
        if (IsBlank(value) || IsControl(value)) {
            pen += chars[at].advance * a_fit;
            ++at;
            continue;
        }
        std::size_t end = at;
        float width = 0.0F;
        // Runs are not looked at here, so a word may span several styles and still wraps as one
        // piece.
        while (end < chars.size() && chars[end].value != '\n' && !IsBlank(chars[end].value)) {
            width += chars[end].advance * a_fit;
            ++end;
        }
        // With characters 20 wide and a box of 100, "aaa bbb" has the pen at 80 after the blank;
        // 80 + 60 is too wide, so the line closes as [0, 4) with drawnEnd 3. A line with nothing
        // drawn is not closed, as that would leave an extra line of blanks.
        if (a_wrap && drawnEnd > first && !fitsAfter(width)) {
            close(at);
        }
        // Tested again because close may have put the pen back to 0, where the word can fit.
        if (a_wrap && !fitsAfter(width)) {
            a_cut = true;
            for (std::size_t piece = at; piece < end;) {
                const float advance = chars[piece].advance * a_fit;
                // After closing, the same character is tried again on a line with nothing drawn,
                // where it is placed whatever its width. So each line gets at least one character
                // and the loop ends even for a box of width 0. With a box of 50, four characters
                // of 20 split two and two.
                if (drawnEnd > first && !fitsAfter(advance)) {
                    close(piece);
                    continue;
                }
                pen += advance;
                drawnEnd = ++piece;
            }
        } else {
            pen += width;
            drawnEnd = end;
        }
        at = end;
    }
    // Closes what is left, even if empty: "a\n" gives [0, 2) and [2, 2), and a text without
    // characters gives one empty line.
    close(chars.size());
    return lines;
}

// Measures one range into a line with x starting at 0. The caller sets the top, and Align later
// shifts the x values.
TextLine BuildLine(const TextBlock& a_text, const Prepared& a_prepared, const Break& a_break,
                   float a_fit) {
    const std::vector<Char>& chars = a_prepared.chars;
    TextLine line;
    line.firstChar = a_break.first;
    line.endChar = a_break.end;
    RunMetrics tallest;
    const auto take = [&](std::size_t a_run) {
        const RunMetrics& metrics = a_prepared.metrics[a_run];
        tallest.ascent = std::max(tallest.ascent, metrics.ascent * a_fit);
        tallest.descent = std::max(tallest.descent, metrics.descent * a_fit);
        tallest.height = std::max(tallest.height, metrics.height * a_fit);
    };
    // An empty range has no character to measure, so it takes the run of the character before it,
    // or the first run. This needs at least one run, which LayOutAt checks beforehand.
    if (a_break.first == a_break.end) {
        take(a_break.first > 0 ? chars[a_break.first - 1].run : 0);
    }
    line.caretX.reserve(a_break.end - a_break.first + 1);
    float pen = 0.0F;
    line.caretX.push_back(pen);
    // Goes to end, not drawnEnd: undrawn blanks and the line break still get caret places and
    // count towards the line's height.
    for (std::size_t at = a_break.first; at < a_break.end; ++at) {
        take(chars[at].run);
        pen += chars[at].advance * a_fit;
        line.caretX.push_back(pen);
    }
    // The greatest ascent and descent may come from different runs, so their sum can exceed every
    // single height. Spare height is split evenly above and below: ascent 16, descent 4 and height
    // 24 put the baseline at 18.
    line.height = std::max(tallest.height, tallest.ascent + tallest.descent);
    line.baseline = tallest.ascent + (line.height - tallest.ascent - tallest.descent) * 0.5F;
    line.width = line.caretX[a_break.drawnEnd - a_break.first];
    // Cuts the drawn part wherever the run changes, because a segment's text is a substring of a
    // single run.
    for (std::size_t at = a_break.first; at < a_break.drawnEnd;) {
        const std::size_t run = chars[at].run;
        std::size_t end = at;
        while (end < a_break.drawnEnd && chars[end].run == run) {
            ++end;
        }
        // Blanks and control characters at the start of a segment are left out of it.
        std::size_t from = at;
        while (from < end && (IsBlank(chars[from].value) || IsControl(chars[from].value))) {
            ++from;
        }
        // A stretch of blanks alone yields no segment. Its width is not lost, since the next
        // segment takes its x from caretX.
        if (from < end) {
            const Char& last = chars[end - 1];
            TextSegment segment;
            segment.run = run;
            segment.text = a_text.runs[run].text.substr(
                chars[from].offset, last.offset + last.length - chars[from].offset);
            segment.x = line.caretX[from - a_break.first];
            segment.width = line.caretX[end - a_break.first] - segment.x;
            segment.size = static_cast<float>(std::max(a_text.runs[run].size, 1)) * a_fit;
            line.segments.push_back(std::move(segment));
        }
        at = end;
    }
    return line;
}

// The layout at one fit; a_fits says whether it fits the box.
TextLayout LayOutAt(const TextBlock& a_text, const Prepared& a_prepared, Vector2 a_box,
                    float a_fit, bool& a_fits) {
    // An infinite or NaN spacing would spread into every later line's top, so it is replaced by 1.
    const float spacing = std::isfinite(a_text.lineSpacing) ? a_text.lineSpacing : 1.0F;
    TextLayout layout;
    layout.fit = a_fit;
    layout.charCount = a_prepared.chars.size();
    a_fits = true;
    if (a_text.runs.empty()) {
        return layout;
    }
    bool cut = false;
    const std::vector<Break> breaks = BreakLines(a_prepared, a_text.wrap, a_box.x, a_fit, cut);
    bool wide = false;
    float top = 0.0F;
    for (const Break& lineBreak : breaks) {
        TextLine line = BuildLine(a_text, a_prepared, lineBreak, a_fit);
        line.top = top;
        // Lines of height 20 in a box 50 high stand at 0 and 20; the third would end at 60 and is
        // dropped with all that follow. The first line is exempt, so truncation never empties a
        // layout.
        if (a_text.truncate && !layout.lines.empty() &&
            line.top + line.height > a_box.y + kSlack) {
            layout.truncated = true;
            break;
        }
        top += line.height * spacing;
        wide = wide || line.width > a_box.x + kSlack;
        layout.lines.push_back(std::move(line));
    }
    // Must read layout.truncated before the next statement adds the width cases to it. Without
    // truncation the height plays no part here, so best fit then reacts only to broken words or,
    // without wrapping, to wide lines.
    a_fits = !cut && !layout.truncated && (a_text.wrap || !wide);
    layout.truncated = layout.truncated || cut || wide;
    // Measured to the bottom of the last kept line, so the spacing after it does not push
    // vertically aligned text off its place.
    if (!layout.lines.empty()) {
        const TextLine& last = layout.lines.back();
        layout.height = last.top + last.height;
    }
    return layout;
}

void Align(const TextBlock& a_text, Vector2 a_box, TextLayout& a_layout) {
    float down = 0.0F;
    if (a_text.vertical == VerticalAlignment::Middle) {
        down = (a_box.y - a_layout.height) * 0.5F;
    } else if (a_text.vertical == VerticalAlignment::Bottom) {
        down = a_box.y - a_layout.height;
    }
    for (TextLine& line : a_layout.lines) {
        float right = 0.0F;
        if (a_text.horizontal == HorizontalAlignment::Center) {
            right = (a_box.x - line.width) * 0.5F;
        } else if (a_text.horizontal == HorizontalAlignment::Right) {
            right = a_box.x - line.width;
        }
        line.top += down;
        line.x = right;
        // Segments and carets shift by the same amount as the line, or carets would no longer
        // stand at the drawn characters.
        for (TextSegment& segment : line.segments) {
            segment.x += right;
        }
        for (float& x : line.caretX) {
            x += right;
        }
    }
}

}  // namespace

// Stops at the first line whose endChar lies beyond the index, which gives an index on a boundary
// to the later line; the last line takes whatever remains.
TextLayout::Caret TextLayout::CaretAt(std::size_t a_char) const {
    if (lines.empty()) {
        return {};
    }
    std::size_t index = 0;
    while (index + 1 < lines.size() && a_char >= lines[index].endChar) {
        ++index;
    }
    const TextLine& line = lines[index];
    // Guards the unsigned subtraction and limits the place to the last caret, so an index past the
    // kept text stays inside caretX.
    const std::size_t place =
        std::min(a_char > line.firstChar ? a_char - line.firstChar : 0, line.caretX.size() - 1);
    return {index, line.caretX[place]};
}

// Picks the line by its bottom edge, then the closest caret in it. Points above the text use the
// first line, points below it the last, and a gap between two lines belongs to the lower one.
std::size_t TextLayout::CharNearest(Vector2 a_point) const {
    if (lines.empty()) {
        return 0;
    }
    std::size_t index = 0;
    while (index + 1 < lines.size() && a_point.y >= lines[index].top + lines[index].height) {
        ++index;
    }
    const TextLine& line = lines[index];
    // The place at a line's end belongs to the next line, if there is one.
    const std::size_t places = line.caretX.size() - (index + 1 < lines.size() ? 1 : 0);
    std::size_t nearest = 0;
    for (std::size_t place = 1; place < places; ++place) {
        // The strict comparison leaves a tie with the earlier place: between carets at 0 and 10, x
        // = 5 gives the first.
        if (std::abs(line.caretX[place] - a_point.x) < std::abs(line.caretX[nearest] - a_point.x)) {
            nearest = place;
        }
    }
    return line.firstChar + nearest;
}

TextLayout ComputeTextLayout(const TextBlock& a_text, Vector2 a_box, const FontLibrary& a_fonts) {
    // Written as >= so that NaN, like a negative side, becomes 0.
    const Vector2 box{a_box.x >= 0.0F ? a_box.x : 0.0F, a_box.y >= 0.0F ? a_box.y : 0.0F};
    const Prepared prepared = Prepare(a_text, a_fonts);
    bool fits = true;
    float fit = 1.0F;
    TextLayout layout = LayOutAt(a_text, prepared, box, fit, fits);
    // If no fit down to the limit succeeds, the layout of the smallest one tried is kept.
    while (a_text.bestFit && !fits && fit * kShrink >= kSmallestFit) {
        fit *= kShrink;
        layout = LayOutAt(a_text, prepared, box, fit, fits);
    }
    Align(a_text, box, layout);
    return layout;
}

namespace {

// What of a block and box the layout depends on.
bool SameLayoutInput(const TextBlock& a_left, const TextBlock& a_right) {
    if (a_left.runs.size() != a_right.runs.size() || a_left.lineSpacing != a_right.lineSpacing ||
        a_left.bestFit != a_right.bestFit || a_left.horizontal != a_right.horizontal ||
        a_left.vertical != a_right.vertical || a_left.wrap != a_right.wrap ||
        a_left.truncate != a_right.truncate) {
        return false;
    }
    for (std::size_t i = 0; i < a_left.runs.size(); ++i) {
        const TextRun& left = a_left.runs[i];
        const TextRun& right = a_right.runs[i];
        if (left.text != right.text || left.bold != right.bold || left.italic != right.italic ||
            left.size != right.size || left.monospace != right.monospace) {
            return false;
        }
    }
    return true;
}

// May mix in only what SameLayoutInput or the box comparison checks, so that equal inputs hash
// alike. A collision costs an extra comparison, not a wrong result.
std::size_t HashOf(const TextBlock& a_text, Vector2 a_box) {
    std::size_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](std::size_t a_value) {
        hash ^= a_value + 0x9E3779B97F4A7C15ULL + (hash << 6U) + (hash >> 2U);
    };
    for (const TextRun& run : a_text.runs) {
        mix(std::hash<std::string_view>{}(run.text));
        // Multiplying by 4 keeps the low two bits free for the style: size 16 in bold gives 65.
        mix(static_cast<std::size_t>(run.size) * 4U + (run.bold ? 1U : 0U) + (run.italic ? 2U : 0U));
        mix(std::hash<float>{}(run.monospace));
    }
    mix(std::hash<float>{}(a_text.lineSpacing));
    mix(std::hash<float>{}(a_box.x));
    mix(std::hash<float>{}(a_box.y));
    // The three flags take the values below 8; horizontal gets four places before vertical starts
    // at 32.
    mix((a_text.bestFit ? 1U : 0U) + (a_text.wrap ? 2U : 0U) + (a_text.truncate ? 4U : 0U) +
        static_cast<std::size_t>(a_text.horizontal) * 8U +
        static_cast<std::size_t>(a_text.vertical) * 32U);
    return hash;
}

// Layouts by text and box, in two generations: a layout found in the older one moves to the
// newer one; when the newer one is full it becomes the older one and the oldest go. So what
// the screens draw frame after frame stays, and at most twice the capacity is kept.
class LayoutCache {
public:
    static constexpr std::size_t kCapacity = 4096;

    // Looks in the newer table, then the older one, and computes only when both miss. Either way
    // the result is entered in the newer table.
    std::shared_ptr<const TextLayout> Find(const TextBlock& a_text, Vector2 a_box) {
        const std::size_t hash = HashOf(a_text, a_box);
        if (Entry* entry = find(m_current, hash, a_text, a_box)) {
            return entry->layout;
        }
        std::shared_ptr<const TextLayout> layout;
        if (Entry* old = find(m_previous, hash, a_text, a_box)) {
            // Takes a share of the layout now, because the swap below can destroy the table that
            // old points into.
            layout = old->layout;
        } else {
            layout = std::make_shared<const TextLayout>(
                ComputeTextLayout(a_text, a_box, FontLibrary::Shared()));
        }
        // Dropping the older table frees only layouts nobody else holds; callers keep theirs
        // through the shared pointer.
        if (m_count >= kCapacity) {
            m_previous = std::exchange(m_current, {});
            m_count = 0;
        }
        m_current[hash].push_back({a_text, a_box, layout});
        ++m_count;
        return layout;
    }

private:
    // Keeps its own text and box, since the hash alone cannot tell two colliding inputs apart.
    struct Entry {
        TextBlock text;
        Vector2 box;
        std::shared_ptr<const TextLayout> layout;
    };
    using Table = std::unordered_map<std::size_t, std::vector<Entry>>;

    // The pointer leads into a bucket's vector and is good only until that table is changed.
    static Entry* find(Table& a_table, std::size_t a_hash, const TextBlock& a_text, Vector2 a_box) {
        const auto bucket = a_table.find(a_hash);
        if (bucket == a_table.end()) {
            return nullptr;
        }
        for (Entry& entry : bucket->second) {
            if (entry.box == a_box && SameLayoutInput(entry.text, a_text)) {
                return &entry;
            }
        }
        return nullptr;
    }

    Table m_current;
    Table m_previous;
    // Entries in m_current only, counted one by one and not by bucket.
    std::size_t m_count = 0;
};

}  // namespace

std::shared_ptr<const TextLayout> LayOutText(const TextBlock& a_text, Vector2 a_box) {
    // Kept for the process, as the shared font library is.
    static LayoutCache* const cache = new LayoutCache();
    return cache->Find(a_text, a_box);
}

std::shared_ptr<const TextLayout> LayOutTextIn(const TextBlock& a_text, const Rect& a_rect) {
    // A scale that is not positive and finite counts as 1. A rectangle 300 pixels wide at scale
    // 1.5 gives a box of 200 units, and the returned positions are in units as well.
    const float scale = a_text.scale > 0.0F && std::isfinite(a_text.scale) ? a_text.scale : 1.0F;
    return LayOutText(a_text, {a_rect.width / scale, a_rect.height / scale});
}

}  // namespace platform
