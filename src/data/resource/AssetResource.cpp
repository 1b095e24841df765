/*
 * Holds the parts of AssetResource that do not depend on the asset type, which keeps logging and
 * formatting out of the template's header.
 */
#include "data/resource/AssetResource.h"

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"

namespace kel::resource::detail {

using structure::Key;

const Key& CompletedKey() {
    return basic::Keys::Signal().Completed;
}

Key AssetAddressKey(const ResourceIdPtr& a_resourceId) {
    if (a_resourceId == nullptr) {
        return Key();
    }
    // NamespaceLess is asked only of an Id that has a value; otherwise an empty Key is joined to
    // the category.
    const Key name = a_resourceId->Id().HasValue() ? a_resourceId->Id().NamespaceLess() : Key();
    return a_resourceId->Category() + name;
}

void LogAssetNotFound(const Key& a_address, const ResourceIdPtr& a_resourceId) {
    // A null resource id is logged with empty keys instead of being dereferenced.
    const Key id = a_resourceId != nullptr ? a_resourceId->Id() : Key();
    const Key category = a_resourceId != nullptr ? a_resourceId->Category() : Key();
    debug::Logger::Error(
        a_address, Format("AssetResource {0} in Category {1} cannot be found!", id, category));
}

}  // namespace kel::resource::detail
