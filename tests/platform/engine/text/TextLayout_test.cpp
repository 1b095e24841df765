// Text layout: lines that fit their box, broken words, line breaks, truncation, best fit,
// alignment, monospaced runs, caret places, and the same lines at every scale.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/text/TextLayout.h"

using platform::HorizontalAlignment;
using platform::TextBlock;
using platform::TextLayout;
using platform::TextRun;
using platform::VerticalAlignment;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Lays out short texts with the shared fonts and checks the lines, positions and flags that come
// back. A block of one run is built, laid out in a box, and its lines are joined back into strings
// for comparison. Expected positions are mostly derived from widths measured with the same fonts,
// so the checks hold without fixed pixel figures for the face. The last two tests go through the
// entry points that take a scale and that remember earlier layouts.
TextBlock Block(std::string a_text, int a_size = 20) {
    TextBlock block;
    TextRun run;
    run.text = std::move(a_text);
    run.size = a_size;
    block.runs.push_back(std::move(run));
    return block;
}

TextLayout Lay(const TextBlock& a_block, platform::Vector2 a_box) {
    return platform::ComputeTextLayout(a_block, a_box, platform::FontLibrary::Shared());
}

// The drawn text of each line, its segments joined.
std::vector<std::string> Lines(const TextLayout& a_layout) {
    std::vector<std::string> lines;
    for (const platform::TextLine& line : a_layout.lines) {
        std::string text;
        for (const platform::TextSegment& segment : line.segments) {
            text += segment.text;
        }
        lines.push_back(text);
    }
    return lines;
}

// The box is so large that nothing wraps or shrinks, which leaves the text's natural width. Only
// the first line is measured, so the text must not contain a line break.
float Width(const std::string& a_text, int a_size = 20) {
    return Lay(Block(a_text, a_size), {1e6F, 1e6F}).lines.at(0).width;
}

TEST(TextLayout, TheSharedLibraryHasAllFourFacesOfTheFont) {
    // tools/install-deps.sh installs both packages of the font; without the oblique faces
    // italic text would be set upright.
    const platform::FontLibrary& fonts = platform::FontLibrary::Shared();
    for (const auto style : {platform::FontStyle::Regular, platform::FontStyle::Bold,
                             platform::FontStyle::Italic, platform::FontStyle::BoldItalic}) {
        EXPECT_TRUE(fonts.HasFace(style)) << static_cast<int>(style);
    }
}

TEST(TextLayout, WidthsAreProportionalToTheSize) {
    EXPECT_GT(Width("Vandrel"), 0.0F);
    EXPECT_FLOAT_EQ(Width("Vandrel", 40), 2.0F * Width("Vandrel", 20));
    EXPECT_FLOAT_EQ(Width("ab"), Width("a") + Width("b"));  // no kerning
}

TEST(TextLayout, LinesBreakAtBlanksAndLongWordsBetweenCharactersInsideTheBox) {
    const float word = Width("word");
    // Without kerning the two letters cancel out, and the advance of one blank remains.
    const float blank = Width("a b") - Width("ab");
    // The box widths are put together from measured pieces: 2 * word + blank holds exactly two
    // words, so a third has to wrap.
    const struct {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"everything fits", "word word", 3 * word, {"word word"}},
        {"a word that does not fit starts the next line", "word word word", 2 * word + blank,
         {"word word", "word"}},
        {"blanks at a wrap are left at the end of the line", "word    word", word + blank,
         {"word", "word"}},
        {"a line break ends its line", "word\nword", 10 * word, {"word", "word"}},
        {"blanks after a line break stay", "word\n  word", 10 * word, {"word", "word"}},
        {"a word wider than the box is broken", "wordword", word, {"word", "word"}},
        {"at least one character a line", "ab", 1.0F, {"a", "b"}},
        {"an empty last line after a final line break", "word\n", 10 * word, {"word", ""}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const TextLayout layout = Lay(Block(testCase.text), {testCase.width, 1000});
        EXPECT_EQ(Lines(layout), testCase.lines);
        for (const platform::TextLine& line : layout.lines) {
            for (const platform::TextSegment& segment : line.segments) {
                EXPECT_GE(segment.x, 0.0F);
                // In the box of width 1 each line still gets one character, which is wider than
                // the box, so the right edge cannot be checked there.
                if (testCase.width > 1.0F) {
                    EXPECT_LE(segment.x + segment.width, testCase.width + 1e-3F) << segment.text;
                }
            }
        }
    }
    // The blanks at a wrap belong to the line they end; the second line starts at its word.
    const TextLayout wrapped = Lay(Block("word    word"), {word + blank, 1000});
    // Four letters and four blanks: the first line covers characters 0 to 7, its end is exclusive,
    // and the second starts at 8 with no gap between them.
    EXPECT_EQ(wrapped.lines[0].endChar, 8U);
    EXPECT_EQ(wrapped.lines[1].firstChar, 8U);
    // The blanks belong to the line's characters but not to its width, which ends with the word.
    EXPECT_FLOAT_EQ(wrapped.lines[0].width, word);
    EXPECT_FALSE(wrapped.truncated);
    // Wrapping at a blank is no truncation, but splitting a word is reported as one although every
    // character is still shown.
    EXPECT_TRUE(Lay(Block("wordword"), {word, 1000}).truncated);  // a broken word
    // Without wrapping only line breaks end lines, and a wide line says so.
    TextBlock unwrapped = Block("word word\nword");
    unwrapped.wrap = false;
    const TextLayout wide = Lay(unwrapped, {word, 1000});
    EXPECT_THAT(Lines(wide), ElementsAre("word word", "word"));
    EXPECT_TRUE(wide.truncated);
}

TEST(TextLayout, LinesThatDoNotFitTheHeightAreLeftOutButTheFirst) {
    const TextLayout one = Lay(Block("word"), {1000, 1000});
    const float line = one.lines[0].height;
    EXPECT_GT(line, 20.0F);  // the face's line height at size 20
    // Room for two and a half lines: the third would end at three line heights, so it is dropped
    // whole and not cut.
    const TextLayout two = Lay(Block("a\nb\nc"), {1000, 2.5F * line});
    EXPECT_THAT(Lines(two), ElementsAre("a", "b"));
    EXPECT_TRUE(two.truncated);
    EXPECT_FLOAT_EQ(two.lines[1].top, line);
    // A box of height 1 cannot hold even one line, yet the first stays so that some text is shown.
    EXPECT_THAT(Lines(Lay(Block("a\nb"), {1000, 1})), ElementsAre("a"));
    TextBlock spaced = Block("a\nb");
    spaced.lineSpacing = 2.0F;
    // The spacing multiplies the distance from one line's top to the next.
    EXPECT_FLOAT_EQ(Lay(spaced, {1000, 1000}).lines[1].top, 2 * line);
    TextBlock scrolled = Block("a\nb\nc");
    // With truncation off the height no longer limits the lines, as scrolled text needs.
    scrolled.truncate = false;
    EXPECT_THAT(Lines(Lay(scrolled, {1000, 1})), ElementsAre("a", "b", "c"));
}

TEST(TextLayout, BestFitShrinksTheSizesUntilTheTextFits) {
    const float word = Width("word");
    TextBlock block = Block("word word word");
    block.bestFit = true;
    const float line = Lay(block, {1000, 1000}).lines.at(0).height;
    // The box has the height of one full-size line and the width of two words, while the text has
    // three words and two blanks.
    const TextLayout layout = Lay(block, {word * 2, line});
    EXPECT_THAT(Lines(layout), ElementsAre("word word word"));
    // On one line the fit is 2 words / (3 words + 2 blanks), which is just under two thirds. The
    // lower bound catches text that was shrunk further than needed.
    EXPECT_LT(layout.fit, 0.7F);
    EXPECT_GT(layout.fit, 0.5F);
    EXPECT_FALSE(layout.truncated);
    EXPECT_FLOAT_EQ(layout.lines[0].segments[0].size, 20.0F * layout.fit);
    EXPECT_LE(layout.lines[0].width, word * 2);
    block.bestFit = false;
    EXPECT_EQ(Lay(block, {word * 2, line}).fit, 1.0F);
    // At full size the text needs two lines and the box has room for one.
    EXPECT_TRUE(Lay(block, {word * 2, line}).truncated);
}

TEST(TextLayout, LinesAreAlignedInTheBox) {
    const float word = Width("word");
    TextBlock block = Block("word");
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float x;
        // A share of the free height and not a distance: 0 is the top, 0.5 the middle, 1 the
        // bottom.
        float top;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, (200 - word) / 2, 0.5F},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 200 - word, 1},
    };
    for (const auto& testCase : cases) {
        block.horizontal = testCase.horizontal;
        block.vertical = testCase.vertical;
        const TextLayout layout = Lay(block, {200, 100});
        const platform::TextLine& line = layout.lines[0];
        EXPECT_FLOAT_EQ(line.x, testCase.x);
        // A segment's place is measured from the box, with the line's offset already in it; adding
        // the line's x again would shift the text twice.
        EXPECT_FLOAT_EQ(line.segments[0].x, testCase.x);
        EXPECT_FLOAT_EQ(line.top, (100 - line.height) * testCase.top);
    }
}

TEST(TextLayout, AMonospacedRunGivesEveryCharacterItsCellNeverNarrowerThanADigit) {
    float widestDigit = 0.0F;
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        widestDigit = std::max(widestDigit, Width(digit));
    }
    // 0.7 ems is wider than the face's digits; 0.3 ems (the clock's) would overlap them.
    const struct {
        // At size 20, 0.7 ems are a cell of 14, while 0.3 ems would be 6, so there the widest
        // digit sets the cell.
        float ems;
        float cell;
    } cases[] = {{0.7F, 14.0F}, {0.3F, widestDigit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ems);
        TextBlock block = Block("1.11:00");
        block.runs[0].monospace = c.ems;
        const TextLayout layout = Lay(block, {1000, 100});
        std::vector<::testing::Matcher<float>> cells;
        // Seven characters have eight caret places, counting the one after the last. With cells of
        // 14 they run from 0 to 98, the dot and the colon taking as much room as a digit.
        for (int i = 0; i <= 7; ++i) {
            cells.push_back(::testing::FloatNear(c.cell * static_cast<float>(i), 0.01F));
        }
        EXPECT_THAT(layout.lines[0].caretX, ElementsAreArray(cells));
    }
}

TEST(TextLayout, TheCaretStandsBeforeItsCharacterAndStartsTheLaterLineAtABreak) {
    const float word = Width("word");
    const float blank = Width("a b") - Width("ab");
    // Characters 0 to 3 are the first word, 4 its blank, 5 to 8 the second word, 9 the line break,
    // 10 and 11 the last line; 12 is the end of the text.
    const TextLayout layout = Lay(Block("word word\nab"), {word + blank, 1000});
    ASSERT_THAT(Lines(layout), ElementsAre("word", "word", "ab"));
    const struct {
        std::size_t index;
        std::size_t line;
        float x;
    } cases[] = {
        {0, 0, 0},      {4, 0, word},  // before the blank the line keeps
        {5, 1, 0},                     // the wrap: the later line
        {9, 1, word},                  // before the line break
        {10, 2, 0},     {12, 2, Width("ab")}, {99, 2, Width("ab")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.index);
        // An index beyond the end, such as 99, is held to the last place instead of failing.
        const TextLayout::Caret caret = layout.CaretAt(testCase.index);
        EXPECT_EQ(caret.line, testCase.line);
        EXPECT_FLOAT_EQ(caret.x, testCase.x);
    }
    const float line = layout.lines[0].height;
    // Nine tenths of the word's width lies past the middle of its last letter, so the place after
    // that letter is nearer.
    EXPECT_EQ(layout.CharNearest({word * 0.9F, line * 0.5F}), 4U);
    EXPECT_EQ(layout.CharNearest({1000, line * 1.5F}), 9U);  // the line's end, before its break
    // A point outside the text is brought to the closest line and place: far below means the last
    // line, left of it that line's start.
    EXPECT_EQ(layout.CharNearest({-5, line * 99}), 10U);
    // The blank and the line break count too: 4 + 1 + 4 + 1 + 2.
    EXPECT_EQ(layout.charCount, 12U);
    // Text without characters has one empty line of its run's size, for a caret to stand on.
    const TextLayout empty = Lay(Block(""), {100, 100});
    ASSERT_EQ(empty.lines.size(), 1U);
    EXPECT_EQ(empty.lines[0].height, layout.lines[0].height);
    // A block with no runs differs from one with an empty run: it has no size to take a line
    // height from and gets no line.
    EXPECT_TRUE(Lay(TextBlock{}, {100, 100}).lines.empty());
}

TEST(TextLayout, ATextBreaksIntoTheSameLinesAtEveryScale) {
    TextBlock block = Block("The quick brown fox jumps over the lazy dog and on", 24);
    const platform::Rect reference{0, 0, 300, 200};
    // Text and box grow by the same factor, so their proportion never changes. At 0.4 the size 24
    // becomes 9.6, where widths rounded to whole pixels could move a break.
    const auto linesAt = [&](float a_scale) {
        block.scale = a_scale;
        const platform::Rect rect{0, 0, reference.width * a_scale, reference.height * a_scale};
        return Lines(*platform::LayOutTextIn(block, rect));
    };
    const std::vector<std::string> lines = linesAt(1.0F);
    // Guards the comparison below: a text on a single line would agree at every scale without
    // proving anything.
    EXPECT_GT(lines.size(), 2U);
    EXPECT_EQ(linesAt(2.0F / 3.0F), lines);
    EXPECT_EQ(linesAt(0.4F), lines);
    EXPECT_EQ(linesAt(1.5F), lines);
}

TEST(TextLayout, LayoutsAreRememberedByTextAndBoxNotByColour) {
    TextBlock block = Block("remembered");
    const auto first = platform::LayOutText(block, {100, 50});
    // Neither the colour nor the scroll moves a line break, so changing them must bring back the
    // earlier layout.
    block.runs[0].color = {1, 0, 0, 1};
    block.scroll = {5, 0};
    EXPECT_EQ(platform::LayOutText(block, {100, 50}), first);
    // One unit of width is enough to ask for a new layout, as it could change where the lines
    // break.
    EXPECT_NE(platform::LayOutText(block, {101, 50}), first);
    block.runs[0].text = "other";
    EXPECT_NE(platform::LayOutText(block, {100, 50}), first);
}

}  // namespace
