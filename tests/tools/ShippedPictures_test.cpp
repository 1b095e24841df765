// The game's drawn pictures as the build packages them: the manifest names every picture, each
// file is a PNG holding exactly the pixels drawn, and pictures of one kind can be told apart.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/PictureManifest.h"
#include "support/EngineTest.h"
#include "tools/PictureSynthesizer.h"

namespace {

using vandrel::tools::PictureOrder;

std::uint32_t BigEndian(const std::vector<std::uint8_t>& a_bytes, std::size_t a_at) {
    return (std::uint32_t{a_bytes[a_at]} << 24U) | (std::uint32_t{a_bytes[a_at + 1]} << 16U) |
           (std::uint32_t{a_bytes[a_at + 2]} << 8U) | std::uint32_t{a_bytes[a_at + 3]};
}

// The RGBA pixels of an unfiltered 8-bit RGBA PNG as EncodePng writes it; empty otherwise.
std::vector<std::uint8_t> DecodePng(const std::vector<std::uint8_t>& a_png, int a_side) {
    std::vector<std::uint8_t> packed;
    for (std::size_t at = 8; at + 12 <= a_png.size();) {
        const std::uint32_t length = BigEndian(a_png, at);
        const std::string type(a_png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               a_png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (type == "IDAT") {
            packed.insert(packed.end(), a_png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          a_png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12U + length;
    }
    const std::size_t row = static_cast<std::size_t>(a_side) * 4U;
    std::vector<std::uint8_t> raw((row + 1U) * static_cast<std::size_t>(a_side));
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        size != raw.size()) {
        return {};
    }
    std::vector<std::uint8_t> pixels;
    for (std::size_t y = 0; y < static_cast<std::size_t>(a_side); ++y) {
        if (raw[y * (row + 1U)] != 0) {
            return {};
        }
        const auto begin = raw.begin() + static_cast<std::ptrdiff_t>(y * (row + 1U) + 1U);
        pixels.insert(pixels.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    return pixels;
}

class ShippedPictures : public testsupport::EngineTest {
protected:
    ShippedPictures() {
        std::string problem;
        orders = vandrel::tools::GamePictures(
            std::filesystem::path(VANDREL_RESOURCES_DIR) / "DB" / "UnitsParts.db", problem);
    }

    std::vector<PictureOrder> orders;
};

TEST_F(ShippedPictures, TheManifestHoldsEveryPictureAsDrawn) {
    ASSERT_FALSE(orders.empty());
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    ASSERT_EQ(platform::AddPicturesFromManifest(Engine().Assets(), "Pictures/Manifest"),
              static_cast<int>(orders.size()));
    for (const PictureOrder& order : orders) {
        const auto load = Engine().Assets().LoadAsync<platform::Picture>(order.address);
        StepFrames(1);
        const auto picture = load->Result();
        ASSERT_NE(picture, nullptr) << order.address;
        EXPECT_EQ(picture->Width(), order.size) << order.address;
        EXPECT_EQ(picture->Height(), order.size) << order.address;
        std::ifstream file(picture->File(), std::ios::binary);
        const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)),
                                            std::istreambuf_iterator<char>());
        EXPECT_EQ(DecodePng(png, order.size), vandrel::tools::Paint(order)) << order.address;
    }
}

TEST_F(ShippedPictures, EveryContentKindIsDrawnAndNoTwoPicturesOfAKindLookAlike) {
    // The kind is the address's last part.
    std::map<std::string, std::set<std::vector<std::uint8_t>>> kinds;
    std::map<std::string, int> counts;
    for (const PictureOrder& order : orders) {
        const std::string kind = order.address.substr(order.address.rfind('.') + 1);
        kinds[kind].insert(vandrel::tools::Paint(order));
        ++counts[kind];
    }
    // 8 unit types and 2 factions, 16 equipment and 22 research cards, 4 sets, 4 heroes, 10
    // ability cards and the 45 generated ones, 2 research type icons, 8 faction mission
    // pictures and 1 of a mission, 25 UI icons (the four fixed sets share "UI.BuildUnit" and
    // the mission types; the headquarters' three settings).
    const std::map<std::string, int> expected = {
        {"BuildCardSprite", 8},     {"TypeIcon", 10},          {"CraftingCardSprite", 38},
        {"SetIcon", 4},             {"CardSprite", 4},         {"DetailSprite", 4 + 8 + 1},
        {"AbilityCardSprite", 55},  {"Icon", 2},               {"UIIcon", 25}};
    EXPECT_EQ(counts, expected);
    for (const auto& [kind, pictures] : kinds) {
        EXPECT_EQ(static_cast<int>(pictures.size()), counts[kind]) << kind;
    }
}

TEST(PictureSynthesizer, AnUnreadableDatabaseDrawsNothingAndSaysWhy) {
    std::string problem;
    EXPECT_TRUE(vandrel::tools::GamePictures("/nonexistent/UnitsParts.db", problem).empty());
    EXPECT_NE(problem.find("cannot open /nonexistent/UnitsParts.db"), std::string::npos);
    EXPECT_TRUE(vandrel::tools::EncodePng(2, 2, std::vector<std::uint8_t>(3)).empty());
}

}  // namespace
