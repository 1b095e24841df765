#include "data/resource/PropertyResourceManager.h"

namespace kel::resource {

const structure::Key& PropertyResourceManager::k_PropertyResourceManager() {
    static const structure::Key* s_key = new structure::Key("PropertyResourceManager");
    return *s_key;
}

basic::MetaType PropertyResourceManager::Type() const {
    return basic::MetaType(k_PropertyResourceManager(), Id());
}

}  // namespace kel::resource
