/*
 * Hands out the progress system's three key tables, each as one shared instance; ProgressDB takes
 * its column names from one of them.
 */
#include "data/progresssystem/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::progresssystem {

const Keys::ProgressSystemTypesKeys& Keys::Types() {
    return structure::Singleton<ProgressSystemTypesKeys>::Instance();
}
const Keys::ProgressDBDBKeys& Keys::ProgressDB() {
    return structure::Singleton<ProgressDBDBKeys>::Instance();
}
const Keys::AquiredDBKeys& Keys::AquiredDB() {
    return structure::Singleton<AquiredDBKeys>::Instance();
}

}  // namespace kel::progresssystem
