// vandrel: the game. Sets up the writable data folder, puts the packaged databases
// in place and opens the log; the game screens come with the game flow.

#include <cstdio>
#include <string>

#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace {

struct DatabaseImage {
    const char* relativePath;
    bool replacedOnStart;  // content is refreshed; player data is copied only when missing
};

constexpr DatabaseImage kDatabases[] = {
    {"DB/Translations.db", true},     {"DB/UnitsParts.db", true},
    {"DB/Missions.db", true},         {"DB/CouncilResearch.db", true},
    {"DB/VuzuResearch.db", true},     {"DB/UserConfiguration.db", false},
    {"DB/CouncilUserBase.db", false}, {"DB/VuzuUserBase.db", false},
};

}  // namespace

int main() {
    if (platform::ResourcesPath().empty()) {
        platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    }
    using kel::basic::filemanagement::FileHelper;
    kel::debug::Logger::Log("Vandrel", "Vandrel 0.94 alpha starting; data folder " +
                                           platform::PersistentDataPath().string());
    for (const DatabaseImage& database : kDatabases) {
        if (platform::HasResource(FileHelper::ResourceName(database.relativePath))) {
            FileHelper::FileWritablePath(database.relativePath, database.replacedOnStart);
        }
    }
    std::printf("Vandrel 0.94 alpha\n");
    std::printf("Data folder: %s\n", platform::PersistentDataPath().string().c_str());
    std::printf("Log: %s\n", kel::debug::Logger::LogFilePath().c_str());
    std::printf("The game screens are not built yet.\n");
    return 0;
}
