#pragma once
// Keys print as their full path and hash in test failure messages.

#include <ostream>

#include "core/structure/Key.h"

namespace kel::structure {

inline void PrintTo(const Key& a_key, std::ostream* a_out) {
    if (!a_key.HasValue()) {
        *a_out << "<none>";
        return;
    }
    *a_out << '"' << a_key.FullPath() << "\"#" << a_key.Hash();
}

}  // namespace kel::structure
