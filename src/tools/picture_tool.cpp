// vandrel-pictures RESOURCES: writes the game's drawn pictures (PictureSynthesizer.h) for the
// content database RESOURCES/DB/UnitsParts.db and the research and missions databases beside
// it as PNG files into RESOURCES/Pictures, each named
// by its asset address, and the manifest of them, RESOURCES/Pictures/Manifest.txt
// (platform/engine/PictureManifest.h). Exits 1, saying why, when the database cannot be read
// or a file cannot be written; 2 on wrong arguments.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/PictureSynthesizer.h"
#include "tools/ToolFiles.h"

int main(int a_argc, char** a_argv) {
    constexpr const char* kTool = "vandrel-pictures";
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: vandrel-pictures RESOURCES\n");
        return 2;
    }
    const std::filesystem::path resources(a_argv[1]);
    std::string problem;
    const std::vector<vandrel::tools::PictureOrder> orders =
        vandrel::tools::GamePictures(resources / "DB" / "UnitsParts.db", problem);
    if (orders.empty()) {
        std::fprintf(stderr, "%s: %s\n", kTool, problem.c_str());
        return 1;
    }
    const std::filesystem::path folder = resources / "Pictures";
    if (!vandrel::tools::MakeFolder(kTool, folder)) {
        return 1;
    }
    std::string manifest =
        "# The game's pictures: asset address, packaged PNG file (vandrel-pictures)\n";
    for (const vandrel::tools::PictureOrder& order : orders) {
        const std::string file = order.address + ".png";
        if (!vandrel::tools::WriteFile(
                kTool, folder / file,
                vandrel::tools::EncodePng(order.size, order.size, vandrel::tools::Paint(order)))) {
            return 1;
        }
        manifest += order.address + " Pictures/" + file + "\n";
    }
    return vandrel::tools::WriteFile(kTool, folder / "Manifest.txt",
                                     std::vector<std::uint8_t>(manifest.begin(), manifest.end()))
               ? 0
               : 1;
}
