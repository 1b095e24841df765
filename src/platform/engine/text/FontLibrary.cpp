/*
 * Loads one face per style from a folder and answers measuring questions by style. The constructor
 * tries each file once and logs those it cannot use; after that the set of faces is fixed.
 * Advance, MonospaceCell and Metrics all choose through Face, so they fall back to the regular
 * face, or to estimates, in the same way.
 */
#include "platform/engine/text/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

// In the order of FontStyle, whose values also index kFaceFiles and m_faces.
constexpr std::array<std::string_view, 4> kStyleNames{"regular", "bold", "italic",
                                                      "bold italic"};

std::size_t Index(FontStyle a_style) noexcept {
    return static_cast<std::size_t>(a_style);
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path a_folder) : m_folder(std::move(a_folder)) {
    for (std::size_t style = 0; style < m_faces.size(); ++style) {
        const std::filesystem::path file = m_folder / kFaceFiles[style];
        std::string problem;
        std::error_code error;
        // With the error code, a folder that cannot be read counts as a missing file instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, error)) {
            m_faces[style] = FontFace::Open(file, problem);
        } else {
            problem = "it is missing";
        }
        if (m_faces[style] != nullptr) {
            continue;
        }
        const std::string what = "The font face " + file.string() + " cannot be used (" +
                                 problem + "); ";
        LogError(what + (style == 0 ? "text is measured by an estimate and not drawn"
                                    : std::string(kStyleNames[style]) +
                                          " text is set in the regular face"));
    }
}

const FontLibrary& FontLibrary::Shared() {
    // Kept for the process: text may still be measured while statics are destroyed.
    static const FontLibrary* const shared = [] {
        // Read once, on first use; later changes to the variable have no effect. An empty value
        // counts as unset.
        const char* folder = std::getenv("VANDREL_FONT_DIR");
        return new FontLibrary(folder != nullptr && *folder != '\0'
                                   ? std::filesystem::path(folder)
                                   : std::filesystem::path(kDefaultFolder));
    }();
    return *shared;
}

bool FontLibrary::HasFace(FontStyle a_style) const noexcept {
    return m_faces[Index(a_style)] != nullptr;
}

const FontFace* FontLibrary::Face(FontStyle a_style) const noexcept {
    const FontFace* own = m_faces[Index(a_style)].get();
    // With the bold file missing, this gives the regular face for Bold while HasFace(Bold) is
    // false.
    return own != nullptr ? own : m_faces[0].get();
}

float FontLibrary::Advance(FontStyle a_style, char32_t a_codePoint) const {
    const FontFace* face = Face(a_style);
    if (face != nullptr) {
        return face->Advance(a_codePoint);
    }
    // A tab is as wide as a blank here too, 0.6; other control characters take no room.
    return IsControl(a_codePoint) && a_codePoint != '\t' ? 0.0F : kEstimatedAdvance;
}

float FontLibrary::MonospaceCell(FontStyle a_style, float a_cellEm) const {
    const FontFace* face = Face(a_style);
    return face != nullptr ? face->MonospaceCell(a_cellEm) : std::max(a_cellEm, kEstimatedAdvance);
}

LineMetrics FontLibrary::Metrics(FontStyle a_style) const noexcept {
    const FontFace* face = Face(a_style);
    return face != nullptr ? face->Metrics() : LineMetrics{};
}

}  // namespace platform
