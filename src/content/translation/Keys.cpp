/*
 * Gives access to the translation key groups, each through a singleton of its own struct type.
 * Callers get const references to shared objects, so the keys can be read anywhere but not altered
 * through them.
 */
#include "content/translation/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::translation {

using kel::structure::Singleton;

const Keys::NamespaceKeys& Keys::Namespace() {
    return Singleton<NamespaceKeys>::Instance();
}
const Keys::SubKeys& Keys::Sub() {
    return Singleton<SubKeys>::Instance();
}
const Keys::UITranslationKeys& Keys::UI() {
    return Singleton<UITranslationKeys>::Instance();
}
const Keys::DialogTranslationKeys& Keys::Dialog() {
    return Singleton<DialogTranslationKeys>::Instance();
}
const Keys::GameTranslationKeys& Keys::Game() {
    return Singleton<GameTranslationKeys>::Instance();
}

}  // namespace vandrel::translation
