#pragma once
// Packaged binary resources, read by name: the name is the resource's path
// relative to the resources folder, without its extension ("DB/Missions").

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of the packaged resource, or none when there is no such resource
// (or the name is absolute or climbs out of the resources folder).
std::optional<std::vector<std::uint8_t>> LoadResourceBytes(std::string_view a_name);

// True when a packaged resource of that name exists.
bool HasResource(std::string_view a_name);

// The packaged file of a path relative to the resources folder, extension included
// ("Pictures/Icons/Rad.png"); none when it is no regular file there, or the path is empty,
// absolute or climbs out with "..".
std::optional<std::filesystem::path> PackagedFile(std::string_view a_relativePath);

// The file of the packaged resource, for a reader that opens it where it lies and only
// reads it (a database image read in place); none as for LoadResourceBytes.
std::optional<std::filesystem::path> ResourceFile(std::string_view a_name);

enum class ResourceCopy {
    Copied,   // every byte written
    Missing,  // no such resource
    Failed,   // reading or writing failed; a_error says why
};

// Writes the bytes of the packaged resource to the open file `a_fd` at its current
// position, file to file in large blocks (by the kernel where it can), without holding
// the resource in memory. The file is neither flushed nor closed.
ResourceCopy CopyResourceTo(std::string_view a_name, int a_fd, std::string& a_error);

}  // namespace platform
