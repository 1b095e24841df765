/*
 * Opens font faces through FreeType, measures characters in ems and renders text to a coverage
 * map. Open checks a face before the constructor divides by its em size. Advance feeds both
 * MonospaceCell and Render, which keeps measured and drawn pens in step. Render first places the
 * glyphs and grows a box around them, then merges them into one buffer of that box. The faces
 * share one FreeType library, which lives as long as a face holds it.
 */
#include "platform/engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

#include "platform/engine/text/Utf8.h"

namespace platform {
namespace {

// Drawn text is at most this wide and its glyphs at most this large; what lies beyond
// would lie beyond any screen the text is drawn on.
constexpr int kWidestCoverage = 8192;
constexpr float kLargestPixelSize = 512.0F;

FT_Face AsFace(void* a_face) {
    return static_cast<FT_Face>(a_face);
}

}  // namespace

// The FreeType library, shared by the faces opened from it.
struct FontFace::Library {
    FT_Library handle = nullptr;
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (handle != nullptr) {
            FT_Done_FreeType(handle);
        }
    }
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& a_file,
                                         std::string& a_error) {
    // Only a weak reference stays here, so the library closes with its last face and a later Open
    // starts a new one.
    static std::weak_ptr<Library> shared;
    std::shared_ptr<Library> library = shared.lock();
    if (library == nullptr) {
        library = std::make_shared<Library>();
        if (FT_Init_FreeType(&library->handle) != 0) {
            // The null handle keeps the destructor from closing a library that never started.
            library->handle = nullptr;
            a_error = "FreeType cannot start";
            return nullptr;
        }
        shared = library;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library->handle, a_file.c_str(), 0, &face) != 0) {
        a_error = "FreeType cannot read " + a_file.string();
        return nullptr;
    }
    // An em of 0 is refused because the metrics and the advances are divided by it. The face is
    // closed by hand, as no FontFace owns it yet.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        a_error = a_file.string() + " is no scalable font";
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(library), face));
}

FontFace::FontFace(std::shared_ptr<Library> a_library, void* a_face)
    : m_library(std::move(a_library)), m_face(a_face) {
    const FT_Face face = AsFace(m_face);
    const auto em = static_cast<float>(face->units_per_EM);
    m_metrics.ascent = static_cast<float>(face->ascender) / em;
    // FreeType counts the descender as negative below the baseline, so the sign is turned: -480 of
    // 2048 units gives about 0.234.
    m_metrics.descent = static_cast<float>(-face->descender) / em;
    // A font may state a height smaller than its ascent plus descent; taking the larger keeps
    // neighbouring lines from overlapping.
    m_metrics.height = std::max(static_cast<float>(face->height) / em,
                                m_metrics.ascent + m_metrics.descent);
}

FontFace::~FontFace() {
    // The body runs before the members are destroyed, so the face closes while m_library still
    // keeps its library open.
    FT_Done_Face(AsFace(m_face));
}

bool IsControl(char32_t a_codePoint) noexcept {
    return a_codePoint < 0x20 || a_codePoint == 0x7F;
}

float FontFace::Advance(char32_t a_codePoint) const {
    if (IsControl(a_codePoint)) {
        return a_codePoint == '\t' ? Advance(' ') : 0.0F;
    }
    if (const auto found = m_advances.find(a_codePoint); found != m_advances.end()) {
        return found->second;
    }
    const FT_Face face = AsFace(m_face);
    FT_Fixed units = 0;
    const FT_UInt glyph = FT_Get_Char_Index(face, a_codePoint);
    // Unscaled design units do not depend on the pixel size Render last set, so one cached value
    // per code point serves every size: 1024 units of a 2048 em give 0.5. A failed lookup is
    // cached as 0.
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) != 0) {
        units = 0;
    }
    const float advance = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    m_advances.emplace(a_codePoint, advance);
    return advance;
}

float FontFace::MonospaceCell(float a_cellEm) const {
    float widest = 0.0F;
    // With a widest digit of 0.6, a request for 0.5 gives 0.6 and one for 0.8 stays 0.8.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        widest = std::max(widest, Advance(digit));
    }
    return std::max(a_cellEm, widest);
}

TextCoverage FontFace::Render(std::string_view a_text, float a_pixelSize, float a_cellEm) const {
    TextCoverage coverage;
    const float size = std::clamp(a_pixelSize, 1.0F, kLargestPixelSize);
    const FT_Face face = AsFace(m_face);
    // The size goes in as 64ths of a point, and at 72 dots an inch a point is a pixel: 14 pixels
    // become 896.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0F)), 72, 72) !=
        0) {
        return coverage;
    }
    // Where each glyph lands, then the box around all of them.
    struct Placed {
        std::vector<std::uint8_t> alpha;
        int x = 0;
        int top = 0;  // rows above the baseline
        int width = 0;
        int rows = 0;
        int pitch = 0;
    };
    std::vector<Placed> glyphs;
    float pen = 0.0F;
    // The box starts at column 0 with the line's own ascent and descent and can only grow, so text
    // without tall letters still gets the full line height.
    int left = 0;
    int right = 0;
    int above = static_cast<int>(std::ceil(m_metrics.ascent * size));
    int below = static_cast<int>(std::ceil(m_metrics.descent * size));
    for (const CodePoint& point : DecodeUtf8(a_text)) {
        const float natural = Advance(point.value) * size;
        const float cell = a_cellEm > 0.0F ? MonospaceCell(a_cellEm) * size : natural;
        // A glyph 6 pixels wide in a cell of 10 starts 2 pixels in. The pen moves on before the
        // skips below, so characters that draw nothing still take their room.
        const float start = pen + (cell - natural) * 0.5F;
        pen += cell;
        if (IsControl(point.value)) {
            continue;
        }
        const float whole = std::floor(start);
        // The fraction of a pixel goes into the outline and the whole part into placed.x: a start
        // of 12.25 gives a shift of 16 and column 12.
        FT_Vector shift{static_cast<FT_Pos>(std::lround((start - whole) * 64.0F)), 0};
        FT_Set_Transform(face, nullptr, &shift);
        if (FT_Load_Char(face, point.value, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            continue;
        }
        Placed placed;
        placed.x = static_cast<int>(whole) + slot->bitmap_left;
        if (placed.x >= kWidestCoverage) {
            break;
        }
        placed.top = slot->bitmap_top;
        placed.width = static_cast<int>(bitmap.width);
        placed.rows = static_cast<int>(bitmap.rows);
        placed.pitch = std::abs(bitmap.pitch);
        // Copied because the face has one glyph slot, which the next FT_Load_Char overwrites.
        placed.alpha.assign(bitmap.buffer,
                            bitmap.buffer + static_cast<std::size_t>(placed.pitch) * bitmap.rows);
        left = std::min(left, placed.x);
        right = std::max(right, placed.x + placed.width);
        above = std::max(above, placed.top);
        below = std::max(below, placed.rows - placed.top);
        glyphs.push_back(std::move(placed));
    }
    // The shift stays set on the face until it is cleared.
    FT_Set_Transform(face, nullptr, nullptr);
    // Cuts the box at the widest coverage; the copy loop below drops the columns beyond it. Text
    // with no visible glyph returns an empty coverage.
    right = std::min(right, left + kWidestCoverage);
    if (glyphs.empty() || right <= left) {
        return coverage;
    }
    coverage.width = right - left;
    coverage.height = above + below;
    coverage.left = left;
    coverage.baseline = above;
    coverage.alpha.assign(static_cast<std::size_t>(coverage.width) * coverage.height, 0);
    for (const Placed& glyph : glyphs) {
        for (int row = 0; row < glyph.rows; ++row) {
            // Rows count down from the top of the box: with above 13 and a glyph top of 10, its
            // first row lands on row 3.
            const int y = above - glyph.top + row;
            for (int column = 0; column < glyph.width; ++column) {
                const int x = glyph.x - left + column;
                if (x >= coverage.width) {
                    break;
                }
                std::uint8_t& into =
                    coverage.alpha[static_cast<std::size_t>(y) * coverage.width + x];
                const std::uint8_t value =
                    glyph.alpha[static_cast<std::size_t>(row) * glyph.pitch + column];
                // Where neighbouring glyphs overlap, the stronger coverage wins, so a later
                // glyph's empty pixels do not erase an earlier one.
                into = std::max(into, value);
            }
        }
    }
    return coverage;
}

}  // namespace platform
