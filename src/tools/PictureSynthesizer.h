#pragma once
// The game's pictures, drawn: flat shapes in the faction colours on a darker ground, the same
// pixels on every run. Every picture the content database names gets one (units, equipment,
// set icons, heroes, faction icons, ability cards, the generated ability cards), and so does
// every fixed UI icon; its motif says what it shows (a hero's star, a heavy's hull, a light
// unit's arrowhead, a troop's three figures, a blade, a shield, a gem...), and pips along the
// bottom tell the pictures of one motif and colour apart (one more for each, in order).
// vandrel-pictures writes them as PNG files beside the manifest of the packaged pictures
// (platform/engine/PictureManifest.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace vandrel::tools {

enum class Motif {
    Hero,
    Heavy,
    Light,
    Troop,
    Weapon,
    Armor,
    Item,
    Set,
    Faction,
    Ability,
    Increase,
    Decrease,
    Icon,
};

// One picture to draw: its asset address, what it shows, its colour, its size in pixels and
// its place among the pictures of its motif and colour (0 for the first), which its pips show.
struct PictureOrder {
    std::string address;
    Motif motif = Motif::Icon;
    platform::Color color{1.0F, 1.0F, 1.0F, 1.0F};
    int size = 64;
    int variant = 0;
};

// Pixel sides of the kinds of pictures.
inline constexpr int kCardSize = 128;
inline constexpr int kDetailSize = 192;
inline constexpr int kIconSize = 64;

// Every picture the content database at the path names, then those of the research databases
// ("CouncilResearch.db", "VuzuResearch.db") and the missions database ("Missions.db") beside
// it and the missions' faction pictures, then the UI icons, in a fixed order; empty with the
// reason in a_error when one of the databases cannot be read.
[[nodiscard]] std::vector<PictureOrder> GamePictures(const std::filesystem::path& a_contentDatabase,
                                                     std::string& a_error);

// The picture's pixels: 8-bit red, green, blue and alpha, rows from the top.
[[nodiscard]] std::vector<std::uint8_t> Paint(const PictureOrder& a_order);

// A PNG file of the pixels (8-bit RGBA, rows from the top); empty when the pixels do not
// match the size.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(int a_width, int a_height,
                                                  const std::vector<std::uint8_t>& a_rgba);

}  // namespace vandrel::tools
