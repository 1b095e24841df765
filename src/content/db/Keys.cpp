/*
 * Gives access to the key sets through one Singleton per set, returned by const reference, so
 * callers share the same keys instead of building their own. The type named in each body picks the
 * set, and a new set needs its own accessor here.
 */
#include "content/db/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::db {

using kel::structure::Singleton;

const Keys::DatabaseTableKeys& Keys::Tables() {
    return Singleton<DatabaseTableKeys>::Instance();
}
const Keys::DatabaseResourceKeys& Keys::Resource() {
    return Singleton<DatabaseResourceKeys>::Instance();
}
const Keys::ResourceKeys& Keys::ResourceType() {
    return Singleton<ResourceKeys>::Instance();
}
const Keys::ResourceManagerKeys& Keys::ResourceManager() {
    return Singleton<ResourceManagerKeys>::Instance();
}
const Keys::AbilityModuleKeys& Keys::AbilityModule() {
    return Singleton<AbilityModuleKeys>::Instance();
}
const Keys::TargetTypeKeys& Keys::TargetType() {
    return Singleton<TargetTypeKeys>::Instance();
}
const Keys::TargetFilterTypeKeys& Keys::TargetFilterType() {
    return Singleton<TargetFilterTypeKeys>::Instance();
}

}  // namespace vandrel::db
