/*
 * Gives access to the key tables, each as a const reference to the one instance that
 * structure::Singleton holds for its type. Callers share these instances and can keep the
 * reference instead of copying keys.
 */
#include "data/db/generic/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::db::generic {

const Keys::KeyDBKeys& Keys::KeyDB() {
    return structure::Singleton<KeyDBKeys>::Instance();
}
const Keys::QueryKeys& Keys::Query() {
    return structure::Singleton<QueryKeys>::Instance();
}
const Keys::OperationKeys& Keys::Operation() {
    return structure::Singleton<OperationKeys>::Instance();
}
const Keys::ResourceKeys& Keys::Resource() {
    return structure::Singleton<ResourceKeys>::Instance();
}
const Keys::TablesKeys& Keys::Tables() {
    return structure::Singleton<TablesKeys>::Instance();
}
const Keys::KeyDBEditorKeys& Keys::KeyDBEditor() {
    return structure::Singleton<KeyDBEditorKeys>::Instance();
}

}  // namespace kel::db::generic
