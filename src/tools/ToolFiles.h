#pragma once
// The files the build tools write: a folder made with its parents and a file of bytes, each
// saying on the standard error, after the tool's name, what failed.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vandrel::tools {

// False, saying why, when the folder cannot be made.
bool MakeFolder(const char* a_tool, const std::filesystem::path& a_folder);
// Writes the bytes over the file; false, saying so, when they cannot all be written.
bool WriteFile(const char* a_tool, const std::filesystem::path& a_path,
               const std::vector<std::uint8_t>& a_bytes);

}  // namespace vandrel::tools
