/*
 * Returns the shared hero type keys by reference from a singleton, so no call builds its own.
 */
#include "content/herosystem/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::herosystem {

const Keys::HeroTypes& Keys::Type() {
    return kel::structure::Singleton<HeroTypes>::Instance();
}

}  // namespace vandrel::herosystem
