#pragma once
// FontFace: one face of a TrueType font file, read through FreeType (the only file of the
// platform layer that includes it is FontFace.cpp).
//
// Measuring uses the font's design units: an advance is a fraction of the em, so a text's
// width is its size times the sum of its advances, exactly proportional to the size and the
// same wherever it is measured (no hinting, no kerning). Drawing renders glyph coverage at
// a pixel size with the pens at those same advances, so drawn text lines up with its layout.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// A face's line metrics at size 1 (fractions of the em).
struct LineMetrics {
    float ascent = 0.8F;   // above the baseline
    float descent = 0.2F;  // below it
    float height = 1.2F;   // from one baseline to the next
};

// The coverage of drawn text: rows from the top, one byte (0 to 255) per pixel. Column 0 lies
// `left` pixels right of where the text's pen starts (negative when a glyph reaches back,
// as slanted faces do); row `baseline` holds the baseline.
struct TextCoverage {
    int width = 0;
    int height = 0;
    int left = 0;
    int baseline = 0;
    std::vector<std::uint8_t> alpha;
};

// True for the control characters (below U+0020, and U+007F).
[[nodiscard]] bool IsControl(char32_t a_codePoint) noexcept;

class FontFace {
public:
    // Opens the font file; null, with the reason in a_error, when FreeType cannot read it.
    [[nodiscard]] static std::unique_ptr<FontFace> Open(const std::filesystem::path& a_file,
                                                        std::string& a_error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The advance of the code point at size 1; a code point the face lacks advances as the
    // face's missing-glyph box does. Control characters are drawn as nothing: a tab
    // advances as a blank, the others not at all.
    [[nodiscard]] float Advance(char32_t a_codePoint) const;
    [[nodiscard]] LineMetrics Metrics() const noexcept { return m_metrics; }
    // The cell, in ems, of a fixed-width run asked for `a_cellEm` ems: never narrower than the
    // face's widest digit, so fixed-width digits never overlap.
    [[nodiscard]] float MonospaceCell(float a_cellEm) const;
    // Renders the text (UTF-8) at the pixel size. Each glyph's pen advances by its own advance
    // or, when `a_cellEm` is above 0, by its MonospaceCell, the glyph centred in its cell.
    [[nodiscard]] TextCoverage Render(std::string_view a_text, float a_pixelSize,
                                      float a_cellEm) const;

private:
    struct Library;
    FontFace(std::shared_ptr<Library> a_library, void* a_face);

    std::shared_ptr<Library> m_library;
    void* m_face;  // FT_Face
    LineMetrics m_metrics;
    mutable std::unordered_map<char32_t, float> m_advances;
};

}  // namespace platform
