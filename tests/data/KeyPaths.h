#pragma once
// Keys compared in tests by their full paths, so that a failure shows readable names.

#include <string>
#include <vector>

#include "core/structure/Key.h"

namespace datatest {

// The full path of each key, in order ("<none>" for an absent key).
template <class Keys>
std::vector<std::string> Paths(const Keys& a_keys) {
    std::vector<std::string> paths;
    for (const kel::structure::Key& key : a_keys) {
        paths.push_back(key.HasValue() ? key.FullPath() : "<none>");
    }
    return paths;
}

}  // namespace datatest
