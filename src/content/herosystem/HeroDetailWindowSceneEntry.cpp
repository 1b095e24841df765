/*
 * Supplies the key that the entry's Id() returns, handed out by reference from StaticKey.
 */
#include "content/herosystem/HeroDetailWindowSceneEntry.h"

#include "core/structure/StaticKey.h"

namespace vandrel::herosystem {

const kel::structure::Key& HeroDetailWindowSceneEntry::kHeroDetailWindow() {
    return kel::structure::StaticKey<"HeroDetailWindow">();
}

}  // namespace vandrel::herosystem
