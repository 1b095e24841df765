/*
 * Reads a text manifest line by line, checks the first bytes of each named file as a PNG header
 * and registers a picture with the size found there. A line must pass its checks in turn: path
 * given, packaged file, PNG header, free address. The first check that fails logs the reason and
 * moves on, so one bad line does not cost the others. Pixels are not read here.
 */
#include "platform/engine/PictureManifest.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/AssetKinds.h"

namespace platform {
namespace {

constexpr int kLargestSide = 16384;
constexpr std::size_t kHeaderBytes = 24;  // signature, chunk length, "IHDR", width, height

// Joins four bytes, most significant first as PNG stores them: 00 00 01 00 gives 256. The casts
// come before the shifts because a byte would otherwise widen to a signed int. The caller must
// supply four readable bytes.
std::uint32_t BigEndian(const std::uint8_t* a_bytes) {
    return (static_cast<std::uint32_t>(a_bytes[0]) << 24U) |
           (static_cast<std::uint32_t>(a_bytes[1]) << 16U) |
           (static_cast<std::uint32_t>(a_bytes[2]) << 8U) | static_cast<std::uint32_t>(a_bytes[3]);
}

// The result is a view into the caller's text, valid only as long as that text. Dropping the
// carriage return lets files with Windows line ends read the same; text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view a_text) {
    const auto blank = [](char a_char) { return a_char == ' ' || a_char == '\t' || a_char == '\r'; };
    while (!a_text.empty() && blank(a_text.front())) {
        a_text.remove_prefix(1);
    }
    while (!a_text.empty() && blank(a_text.back())) {
        a_text.remove_suffix(1);
    }
    return a_text;
}

}  // namespace

std::optional<PictureSize> PngSize(const std::uint8_t* a_bytes, std::size_t a_count) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G',
                                                             '\r', '\n', 0x1A, '\n'};
    // The count is tested before any byte is read, as the later tests and reads reach byte 23. The
    // header chunk's data is 13 bytes long: width and height of four bytes each, then five
    // one-byte fields.
    if (a_bytes == nullptr || a_count < kHeaderBytes ||
        !std::equal(kSignature.begin(), kSignature.end(), a_bytes) ||
        BigEndian(a_bytes + 8) != 13 || std::string_view(reinterpret_cast<const char*>(a_bytes + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(a_bytes + 16);
    const std::uint32_t height = BigEndian(a_bytes + 20);
    // The limits are tested while the values are still unsigned, so a huge side is refused before
    // the casts to int.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

int AddPicturesFromManifest(AssetCatalogue& a_catalogue, std::string_view a_manifest) {
    const std::optional<std::vector<std::uint8_t>> bytes = LoadResourceBytes(a_manifest);
    if (!bytes) {
        LogError("The picture manifest " + std::string(a_manifest) + " is missing");
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    int added = 0;
    int number = 0;
    // When no newline is left, the end is clamped to the text size and the next start lies one
    // past it, which ends the loop. For "a\nb" the starts are 0 and 2, then 4 stops it.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank and comment lines are skipped, so logged numbers match the lines of
        // the file.
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto refuse = [&](const std::string& a_why) {
            LogError("The picture manifest " + std::string(a_manifest) + ", line " +
                     std::to_string(number) + ": " + a_why);
        };
        // Only the first blank splits the line, so a path may contain spaces. The line is already
        // trimmed, so something other than a blank follows the gap.
        const std::size_t gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos) {
            refuse("no file is given for " + std::string(line));
            continue;
        }
        const std::string address(line.substr(0, gap));
        const std::string path(Trimmed(line.substr(gap)));
        const std::optional<std::filesystem::path> file = PackagedFile(path);
        if (!file) {
            refuse("the file " + path + " is no packaged file (it must be a relative path " +
                   "inside the resources folder)");
            continue;
        }
        std::array<std::uint8_t, kHeaderBytes> header{};
        std::ifstream in(*file, std::ios::binary);
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        // A file that cannot be opened or is too short yields fewer than 24 bytes, which PngSize
        // refuses, so neither case needs a test of its own.
        const std::optional<PictureSize> size =
            PngSize(header.data(), static_cast<std::size_t>(in.gcount()));
        if (!size) {
            refuse("the file " + path + " is no PNG picture of 1 to 16384 pixels a side");
            continue;
        }
        if (a_catalogue.Validate(address)) {
            refuse("the address " + address + " is already taken");
            continue;
        }
        if (a_catalogue.Add(address, std::make_shared<Picture>(address, size->width,
                                                               size->height, *file))) {
            ++added;
        }
    }
    return added;
}

}  // namespace platform
