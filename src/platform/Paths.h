#pragma once
// Where the game keeps its files: the writable data folder and the read-only
// folder of packaged resources.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The per-user writable data folder. Default: $VANDREL_DATA_DIR, else
// $XDG_DATA_HOME/vandrel, else ~/.local/share/vandrel. Created on first use.
std::filesystem::path PersistentDataPath();
// Replaces the writable data folder (tests use a fresh temporary folder).
void SetPersistentDataPath(const std::filesystem::path& a_path);

// The read-only folder of packaged resources. Default: $VANDREL_RESOURCES_DIR, else the
// folder the program found beside itself (UseResourcesBesideProgram).
std::filesystem::path ResourcesPath();
void SetResourcesPath(const std::filesystem::path& a_path);

// The folder of the running program's executable; empty when it cannot be read.
std::filesystem::path ProgramFolder();
// Unless ResourcesPath() is set already, sets it to the first of the folders, given
// relative to ProgramFolder(), that exists. False, with the reason in a_problem, when no
// resources folder is set in the end.
[[nodiscard]] bool UseResourcesBesideProgram(std::initializer_list<std::string_view> a_relative,
                                             std::string& a_problem);

}  // namespace platform
