#pragma once
// The process-wide key registry: which full path produced which hash (to detect
// collisions), and the interned keys made by joining. Both tables only grow.

#include <cstdint>
#include <string_view>

#include "core/structure/Key.h"

namespace kel::structure {

class KeyFactory {
public:
    // CityHash32 of the full path, registered for that path. When another path already
    // holds the hash, logs "Key collision: " with the path and returns 0.
    static std::uint32_t CalculateUniqueHash(std::string_view a_fullPath);

    // True when the hash is not registered, or is registered for the same text.
    [[nodiscard]] static bool CheckIfHashIsUnique(std::uint32_t a_hash,
                                                  std::string_view a_fullPath);

    // The interned key for the full path that name and namespace form; made on first request.
    static Key ReturnKey(std::string_view a_name, const Key& a_namespace);

    // The interned key of a registered hash's path. A registered hash whose path was
    // never interned gives the (now interned) namespace-less key of that path; an
    // unknown hash gives a new key with an empty name.
    static Key ReturnKey(std::uint32_t a_hash);
};

}  // namespace kel::structure
