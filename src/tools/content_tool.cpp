// vandrel-content: the content tool. Builds the game's data from the readable sources in
// content/.
//
//   vandrel-content hash TEXT...            prints the key hash of each full path, one per line
//   vandrel-content build SOURCE.sql IMAGE  builds the database image IMAGE from its source
//   vandrel-content build --fixture SOURCE.sql IMAGE
//                                           the same for a test fixture: the table conventions
//                                           are checked, the rules of the game's content not

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/structure/external/CityHash.h"
#include "platform/Paths.h"
#include "tools/DatabaseImageBuilder.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: vandrel-content hash TEXT...\n"
                 "       vandrel-content build [--fixture] SOURCE.sql IMAGE\n");
    return 2;
}

// Keeps whatever the library logs while building (a key collision, say) out of the
// player's data folder: the log goes to a temporary folder, removed at the end.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            platform::SetPersistentDataPath(m_path);
        }
    }
    ~TemporaryDataFolder() {
        std::error_code ignored;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    std::filesystem::path m_path;
};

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
    const bool fixture = argc == 5 && std::string_view(argv[2]) == "--fixture";
    if (command == "build" && (argc == 4 || fixture)) {
        const char* source = argv[fixture ? 3 : 2];
        const char* image = argv[fixture ? 4 : 3];
        try {
            const TemporaryDataFolder dataFolder;
            using vandrel::tools::DatabaseImageBuilder;
            const bool built = fixture
                                   ? DatabaseImageBuilder::BuildFixture(source, image, std::cerr)
                                   : DatabaseImageBuilder::Build(source, image, std::cerr);
            return built ? 0 : 1;
        } catch (const std::exception& a_error) {  // the temporary folder is gone by now
            std::cerr << source << ": " << a_error.what() << "\n";
            return 1;
        }
    }
    return Usage();
}
