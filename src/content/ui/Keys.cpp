/*
 * Hands out each key set as one shared instance through Singleton, so callers read the same keys
 * by reference.
 */
#include "content/ui/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::ui {

using kel::structure::Singleton;

const Keys::ResourceKeys& Keys::Resources() {
    return Singleton<ResourceKeys>::Instance();
}
const Keys::MessageAreaKeys& Keys::MessageArea() {
    return Singleton<MessageAreaKeys>::Instance();
}
const Keys::ColorKeys& Keys::Colors() {
    return Singleton<ColorKeys>::Instance();
}

}  // namespace vandrel::ui
