/*
 * Each accessor returns a reference to the shared instance of its key group, obtained from
 * Singleton.
 */
#include "content/ui/viewmodel/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::ui::viewmodel {

using kel::structure::Singleton;

const Keys::CardModelKeys& Keys::CardModel() {
    return Singleton<CardModelKeys>::Instance();
}
const Keys::SelectionKeys& Keys::Selection() {
    return Singleton<SelectionKeys>::Instance();
}

}  // namespace vandrel::ui::viewmodel
