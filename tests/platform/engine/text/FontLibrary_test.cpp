// The font library: faces by style, a missing face replaced by the regular one (so its
// text never vanishes), no face at all measured by an estimate, and drawn glyphs that
// line up with the layout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/text/TextLayout.h"
#include "support/TestEnvironment.h"

using platform::FontLibrary;
using platform::FontStyle;

namespace {

// A font folder holding the given faces of the shared library's folder.
std::filesystem::path FolderWith(const char* a_name, std::initializer_list<FontStyle> a_styles) {
    // Linking throws when the link already exists, so two tests sharing a data folder need
    // different folder names.
    const std::filesystem::path folder = testsupport::DataFolder() / a_name;
    std::filesystem::create_directories(folder);
    for (const FontStyle style : a_styles) {
        // The style's numeric value is the index, so the order of the enumerators and of the file
        // table must agree.
        const auto file = FontLibrary::kFaceFiles[static_cast<std::size_t>(style)];
        std::filesystem::create_symlink(FontLibrary::Shared().Folder() / file, folder / file);
    }
    return folder;
}

// The sum of all alpha values: zero means that nothing was drawn, and a heavier face gives a
// larger sum for the same text.
int Ink(const platform::TextCoverage& a_coverage) {
    return std::accumulate(a_coverage.alpha.begin(), a_coverage.alpha.end(), 0);
}

TEST(FontLibrary, AMissingFaceIsReplacedByTheRegularOneAndSaidOnce) {
    const FontLibrary fonts(FolderWith("two faces", {FontStyle::Regular, FontStyle::Bold}));
    EXPECT_TRUE(fonts.HasFace(FontStyle::Bold));
    EXPECT_FALSE(fonts.HasFace(FontStyle::Italic));
    // The very same face object is handed out, so replaced styles also share the regular face's
    // measurements.
    EXPECT_EQ(fonts.Face(FontStyle::Italic), fonts.Face(FontStyle::Regular));
    EXPECT_EQ(fonts.Face(FontStyle::BoldItalic), fonts.Face(FontStyle::Regular));
    EXPECT_NE(fonts.Face(FontStyle::Bold), fonts.Face(FontStyle::Regular));
    EXPECT_EQ(testsupport::EngineLogCount("DejaVuSans-Oblique.ttf cannot be used"), 1U);
    EXPECT_TRUE(testsupport::EngineLogContains("italic text is set in the regular face"));
    // One message for the italic face and one for the bold italic, however often either was asked
    // for above.
    EXPECT_EQ(testsupport::EngineLogCount("cannot be used"), 2U);
    // Italic text is measured and drawn, upright.
    const platform::TextCoverage italic = fonts.Face(FontStyle::Italic)->Render("Italic", 20, 0);
    EXPECT_GT(Ink(italic), 0);
}

TEST(FontLibrary, WithoutAnyFaceTextIsMeasuredByAnEstimate) {
    const FontLibrary fonts(FolderWith("no face", {}));
    EXPECT_EQ(fonts.Face(FontStyle::Regular), nullptr);
    EXPECT_EQ(fonts.Advance(FontStyle::Bold, 'W'), FontLibrary::kEstimatedAdvance);
    // A carriage return takes no room, even where the other characters get the estimate.
    EXPECT_EQ(fonts.Advance(FontStyle::Regular, '\r'), 0.0F);
    EXPECT_TRUE(testsupport::EngineLogContains("text is measured by an estimate and not drawn"));
    platform::TextBlock block;
    block.runs.push_back({"abc", false, false, {1, 1, 1, 1}, 10});
    const platform::TextLayout layout = platform::ComputeTextLayout(block, {100, 100}, fonts);
    // Three characters at size 10 make 18, so each is estimated at 0.6 of the size.
    EXPECT_FLOAT_EQ(layout.lines.at(0).width, 18.0F);
}

TEST(FontLibrary, DrawnGlyphsLineUpWithTheLayoutAndEachStyleHasItsFace) {
    const FontLibrary& fonts = FontLibrary::Shared();
    platform::TextBlock block;
    block.runs.push_back({"Vandrel", false, false, {1, 1, 1, 1}, 30});
    const float width =
        platform::ComputeTextLayout(block, {1000, 1000}, fonts).lines.at(0).width;
    const platform::TextCoverage regular = fonts.Face(FontStyle::Regular)->Render("Vandrel", 30, 0);
    // The right edge of the picture is compared with the sum of the advances. The last glyph's ink
    // need not end at its advance, hence the few pixels of tolerance.
    EXPECT_NEAR(static_cast<float>(regular.left + regular.width), width, 4.0F);
    EXPECT_GT(regular.baseline, 20);
    // The baseline is counted down from the top of the picture, and some rows must remain below
    // it.
    EXPECT_LT(regular.baseline, regular.height);
    // Twice the pixels: twice as wide (the pens follow the unscaled advances).
    const platform::TextCoverage doubled = fonts.Face(FontStyle::Regular)->Render("Vandrel", 60, 0);
    EXPECT_NEAR(static_cast<float>(doubled.left + doubled.width), 2 * width, 6.0F);
    const platform::TextCoverage italic = fonts.Face(FontStyle::Italic)->Render("Vandrel", 30, 0);
    const platform::TextCoverage bold = fonts.Face(FontStyle::Bold)->Render("Vandrel", 30, 0);
    EXPECT_NE(italic.alpha, regular.alpha);
    EXPECT_GT(Ink(bold), Ink(regular));
    // Control characters draw nothing; a cell centres its glyph.
    EXPECT_EQ(Ink(fonts.Face(FontStyle::Regular)->Render("\t\r", 30, 0)), 0);
    // A cell of 2 ems at size 30 is 60 pixels wide, with its middle at 30. A narrow "i" set at the
    // cell's left would show ink well before 20.
    const platform::TextCoverage cell = fonts.Face(FontStyle::Regular)->Render("i", 30, 2.0F);
    // Starts beyond the last column, so the first inked column found replaces it and the minimum
    // keeps the leftmost.
    int firstInk = cell.width;
    for (int x = 0; x < cell.width; ++x) {
        for (int y = 0; y < cell.height; ++y) {
            // The alpha values are stored row by row, so a pixel's index is its row times the
            // width plus its column.
            if (cell.alpha[static_cast<std::size_t>(y * cell.width + x)] > 0) {
                firstInk = std::min(firstInk, x);
            }
        }
    }
    EXPECT_GT(cell.left + firstInk, 20);
}

}  // namespace
