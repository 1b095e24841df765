#pragma once
// Where the game keeps its files: the writable data folder and the read-only
// folder of packaged resources.

#include <filesystem>

namespace platform {

// The per-user writable data folder. Default: $VANDREL_DATA_DIR, else
// $XDG_DATA_HOME/vandrel, else ~/.local/share/vandrel. Created on first use.
std::filesystem::path PersistentDataPath();
// Replaces the writable data folder (tests use a fresh temporary folder).
void SetPersistentDataPath(const std::filesystem::path& a_path);

// The read-only folder of packaged resources. Default: $VANDREL_RESOURCES_DIR,
// else the folder the build laid out (set by the program through SetResourcesPath).
std::filesystem::path ResourcesPath();
void SetResourcesPath(const std::filesystem::path& a_path);

}  // namespace platform
