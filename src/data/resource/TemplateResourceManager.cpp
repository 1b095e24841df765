#include "data/resource/TemplateResourceManager.h"

namespace kel::resource {

const structure::Key& TemplateResourceManager::k_TemplateResourceManager() {
    static const structure::Key* s_key = new structure::Key("TemplateResourceManager");
    return *s_key;
}

basic::MetaType TemplateResourceManager::Type() const {
    return basic::MetaType(k_TemplateResourceManager(), Id());
}

}  // namespace kel::resource
