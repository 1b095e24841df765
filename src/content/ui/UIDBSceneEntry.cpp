/*
 * Supplies the one key under which the scene entry is identified.
 */
#include "content/ui/UIDBSceneEntry.h"

#include "core/structure/StaticKey.h"

namespace vandrel::ui {

const kel::structure::Key& UIDBSceneEntry::kUIDB() {
    return kel::structure::StaticKey<"UIDB">();
}

}  // namespace vandrel::ui
