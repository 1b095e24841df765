#include "data/resource/DynamicResourceSource.h"

namespace kel::resource {

void DynamicResourceSource::WritableResourceCompletable::Return(IResourcePtr a_resource) {
    m_resource = std::move(a_resource);
    SignalizeComplete();
}

basic::MetaType DynamicResourceSource::Type() const {
    static const structure::Key* s_key = new structure::Key("DynamicResourceSource");
    return basic::MetaType(*s_key);
}

}  // namespace kel::resource
