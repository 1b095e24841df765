#pragma once
// The pictures of packaged image files, put in the asset catalogue by a manifest.
//
// A manifest is a packaged text resource (Resources.h), one picture a line: its address,
// then blanks or a tab, then the path of its PNG file relative to the packaged resources
// folder, written with "/" and with its extension ("Council.Gladius.UIIcon
// Pictures/Icons/Gladius.png"). Blank lines and lines starting with "#" are skipped. Each
// picture goes into the catalogue under its address, named by it, of its file's width and
// height (read from the PNG header); its pixels are read from the file when it is first
// drawn (SdlRenderer), so a headless run knows which picture a widget shows and its size.
// An address is never turned into a path: only the manifest names files.
//
// A line that is refused is an engine error naming the manifest and the line, and the
// other lines are still read: a line without a path, a path that is absolute or climbs out
// with "..", a file that is missing or is no PNG of 1 to 16,384 pixels a side, or an address
// already taken.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

class AssetCatalogue;

// The width and height of a PNG from its first bytes (signature and header chunk); none
// when they are no PNG of 1 to 16,384 pixels a side.
struct PictureSize {
    int width = 0;
    int height = 0;
};
[[nodiscard]] std::optional<PictureSize> PngSize(const std::uint8_t* a_bytes, std::size_t a_count);

// Reads the manifest resource (its name without extension, "Pictures/Manifest") and adds
// its pictures; gives how many were added (an error when the manifest itself is missing).
int AddPicturesFromManifest(AssetCatalogue& a_catalogue, std::string_view a_manifest);

}  // namespace platform
