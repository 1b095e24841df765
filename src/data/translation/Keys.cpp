/*
 * Hands out the key tables by const reference through Singleton, so callers share one table of
 * each kind instead of building keys at each use.
 */
#include "data/translation/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::translation {

const Keys::DatabaseKeys& Keys::Database() {
    return structure::Singleton<DatabaseKeys>::Instance();
}
const Keys::QueryKeys& Keys::Query() {
    return structure::Singleton<QueryKeys>::Instance();
}
const Keys::NamespaceKeys& Keys::Namespace() {
    return structure::Singleton<NamespaceKeys>::Instance();
}
const Keys::LanguageKeys& Keys::Language() {
    return structure::Singleton<LanguageKeys>::Instance();
}

}  // namespace kel::translation
