/*
 * Hands out each key table as one shared instance held by Singleton, returned by const reference.
 */
#include "ui/ui/controls/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::ui::controls {

const Keys::LayoutKeys& Keys::Layout() {
    return structure::Singleton<LayoutKeys>::Instance();
}
const Keys::ListModelKeys& Keys::ListModel() {
    return structure::Singleton<ListModelKeys>::Instance();
}

}  // namespace kel::ui::controls
