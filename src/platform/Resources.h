#pragma once
// Packaged binary resources, read by name: the name is the resource's path
// relative to the resources folder, without its extension ("DB/Missions").

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of the packaged resource, or none when there is no such resource
// (or the name is absolute or climbs out of the resources folder).
std::optional<std::vector<std::uint8_t>> LoadResourceBytes(std::string_view a_name);

// True when a packaged resource of that name exists.
bool HasResource(std::string_view a_name);

}  // namespace platform
