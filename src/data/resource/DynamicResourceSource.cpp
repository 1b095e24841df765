/*
 * Supplies the type description that sources share and the step that ends an answer successfully.
 */
#include "data/resource/DynamicResourceSource.h"

#include "core/structure/StaticKey.h"

namespace kel::resource {

void DynamicResourceSource::WritableResourceCompletable::Return(IResourcePtr a_resource) {
    // Stored before signalling, because a completion handler may read the resource immediately.
    m_resource = std::move(a_resource);
    SignalizeComplete();
}

basic::MetaType DynamicResourceSource::Type() const {
    return basic::MetaType(structure::StaticKey<"DynamicResourceSource">());
}

}  // namespace kel::resource
