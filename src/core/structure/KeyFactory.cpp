/*
 * Binds full paths to 32-bit hashes and to interned keys through two tables in one process-wide
 * registry. CalculateUniqueHash fills the hash table; ReturnKey by hash reads a path from it and
 * passes that path to ReturnKey by name, which fills the key table. A hash therefore has to be
 * registered before it can lead back to its path.
 */
#include "core/structure/KeyFactory.h"

#include <string>
#include <unordered_map>

#include "core/debug/Logger.h"
#include "core/structure/external/CityHash.h"

namespace kel::structure {
namespace {

// Transparent text hashing so lookups by string_view do not allocate.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view a_text) const noexcept {
        return std::hash<std::string_view>{}(a_text);
    }
};

struct Registry {
    std::unordered_map<std::uint32_t, std::string> s_hashTable;
    std::unordered_map<std::string, Key, TextHash, std::equal_to<>> s_keyTable;
};

// Lives for the whole process; never destroyed, so keys made during static
// destruction still find it.
Registry& TheRegistry() {
    static Registry* s_registry = new Registry();
    return *s_registry;
}

}  // namespace

std::uint32_t KeyFactory::CalculateUniqueHash(std::string_view a_fullPath) {
    const std::uint32_t hash = external::CityHash::CityHash32(a_fullPath);
    Registry& registry = TheRegistry();
    const auto found = registry.s_hashTable.find(hash);
    if (found == registry.s_hashTable.end()) {
        registry.s_hashTable.emplace(hash, std::string(a_fullPath));
        return hash;
    }
    // Hashing a registered path again is no collision: it gives the same hash and adds nothing.
    if (found->second == a_fullPath) {
        return hash;
    }
    // The first path keeps the entry and the later one is not recorded, so looking up this hash
    // still leads to the first path.
    debug::Logger::Error("Keyfactory", "Key collision: " + std::string(a_fullPath));
    return 0;
}

// Only reads the table: a true result reserves nothing, and the hash stays free until
// CalculateUniqueHash registers it.
bool KeyFactory::CheckIfHashIsUnique(std::uint32_t a_hash, std::string_view a_fullPath) {
    const Registry& registry = TheRegistry();
    const auto found = registry.s_hashTable.find(a_hash);
    return found == registry.s_hashTable.end() || found->second == a_fullPath;
}

Key KeyFactory::ReturnKey(std::string_view a_name, const Key& a_namespace) {
    // A reused buffer: repeated joins of the same paths do not allocate.
    thread_local std::string lookup;
    lookup.clear();
    if (a_namespace.HasValue()) {
        lookup.reserve(a_namespace.FullPath().size() + 1 + a_name.size());
        lookup.append(a_namespace.FullPath()).push_back('.');
    }
    // Name "C" under namespace path "A.B" and the bare name "A.B.C" both give "A.B.C", so
    // whichever is requested first decides the key that both get.
    lookup.append(a_name);
    Registry& registry = TheRegistry();
    if (const auto found = registry.s_keyTable.find(lookup); found != registry.s_keyTable.end()) {
        return found->second;
    }
    Key key(a_name, a_namespace);
    registry.s_keyTable.emplace(lookup, key);
    return key;
}

Key KeyFactory::ReturnKey(std::uint32_t a_hash) {
    Registry& registry = TheRegistry();
    const auto found = registry.s_hashTable.find(a_hash);
    if (found == registry.s_hashTable.end()) {
        // This key stays out of the key table, so a hash registered later is still resolved
        // normally.
        return Key(std::string_view(), Key());
    }
    const std::string path = found->second;
    return ReturnKey(path, Key());
}

}  // namespace kel::structure
