// vandrel-content: the content tool. Builds the game's data from the readable
// sources in content/.
//
//   vandrel-content hash TEXT...   prints the key hash of each full path, one per line

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/structure/external/CityHash.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: vandrel-content hash TEXT...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string_view command = argv[1];
    if (command == "hash") {
        for (int i = 2; i < argc; ++i) {
            std::printf("%u\n",
                        kel::structure::external::CityHash::CityHash32(std::string_view(argv[i])));
        }
        return 0;
    }
    return Usage();
}
