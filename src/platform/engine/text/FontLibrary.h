#pragma once
// FontLibrary: the four faces of the game's font (DejaVu Sans: regular, bold, oblique and
// bold oblique, from the Debian packages fonts-dejavu-core and fonts-dejavu-extra, which
// tools/install-deps.sh installs), by style.
//
// A face missing from the folder is an engine error when the library opens, and text of
// its style is set in the regular face instead, so it never vanishes. Without the regular
// face (an error too) text is measured by an estimate (every character 0.6 em wide) and
// drawn nowhere. Text is laid out and drawn from one library, the shared one, headless and
// in the window alike, so both measure alike.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/engine/text/FontFace.h"

namespace platform {

enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

[[nodiscard]] constexpr FontStyle StyleOf(bool a_bold, bool a_italic) noexcept {
    return static_cast<FontStyle>((a_bold ? 1 : 0) + (a_italic ? 2 : 0));
}

class FontLibrary {
public:
    // The face files, by style.
    static constexpr std::array<std::string_view, 4> kFaceFiles{
        "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
        "DejaVuSans-BoldOblique.ttf"};
    static constexpr std::string_view kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    // The advance of every character when there is no face to measure with.
    static constexpr float kEstimatedAdvance = 0.6F;

    // Opens the faces of the folder (see above for missing ones).
    explicit FontLibrary(std::filesystem::path a_folder);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library text is laid out and drawn with: the folder $VANDREL_FONT_DIR, else
    // kDefaultFolder; opened on first use, kept for the process.
    [[nodiscard]] static const FontLibrary& Shared();

    [[nodiscard]] const std::filesystem::path& Folder() const noexcept { return m_folder; }
    // True when the style's own face is there.
    [[nodiscard]] bool HasFace(FontStyle a_style) const noexcept;
    // The face text of the style is set in: its own, else the regular one; null when there is
    // neither.
    [[nodiscard]] const FontFace* Face(FontStyle a_style) const noexcept;
    // The advance of a code point at size 1 (ems) in the face of the style, or the estimate.
    [[nodiscard]] float Advance(FontStyle a_style, char32_t a_codePoint) const;
    // The cell (ems) of a fixed-width run of the style asked for `a_cellEm` ems: never
    // narrower than a digit (FontFace::MonospaceCell, or the estimate without a face).
    [[nodiscard]] float MonospaceCell(FontStyle a_style, float a_cellEm) const;
    [[nodiscard]] LineMetrics Metrics(FontStyle a_style) const noexcept;

private:
    std::filesystem::path m_folder;
    std::array<std::unique_ptr<FontFace>, 4> m_faces;
};

}  // namespace platform
