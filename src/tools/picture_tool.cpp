// vandrel-pictures RESOURCES: writes the game's drawn pictures (PictureSynthesizer.h) for the
// content database RESOURCES/DB/UnitsParts.db as PNG files into RESOURCES/Pictures, each named
// by its asset address, and the manifest of them, RESOURCES/Pictures/Manifest.txt
// (platform/engine/PictureManifest.h). Exits 1, saying why, when the database cannot be read
// or a file cannot be written; 2 on wrong arguments.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/PictureSynthesizer.h"

namespace {

bool Write(const std::filesystem::path& a_path, const std::vector<std::uint8_t>& a_bytes) {
    std::ofstream out(a_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(a_bytes.data()),
              static_cast<std::streamsize>(a_bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "vandrel-pictures: cannot write %s\n", a_path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: vandrel-pictures RESOURCES\n");
        return 2;
    }
    const std::filesystem::path resources(a_argv[1]);
    std::string problem;
    const std::vector<vandrel::tools::PictureOrder> orders =
        vandrel::tools::GamePictures(resources / "DB" / "UnitsParts.db", problem);
    if (orders.empty()) {
        std::fprintf(stderr, "vandrel-pictures: %s\n", problem.c_str());
        return 1;
    }
    const std::filesystem::path folder = resources / "Pictures";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "vandrel-pictures: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::string manifest =
        "# The game's pictures: asset address, packaged PNG file (vandrel-pictures)\n";
    for (const vandrel::tools::PictureOrder& order : orders) {
        const std::string file = order.address + ".png";
        if (!Write(folder / file, vandrel::tools::EncodePng(order.size, order.size,
                                                            vandrel::tools::Paint(order)))) {
            return 1;
        }
        manifest += order.address + " Pictures/" + file + "\n";
    }
    return Write(folder / "Manifest.txt",
                 std::vector<std::uint8_t>(manifest.begin(), manifest.end()))
               ? 0
               : 1;
}
