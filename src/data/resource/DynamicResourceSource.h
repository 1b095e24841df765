#pragma once
// DynamicResourceSource: produces one resource of an entity on demand, from a database table
// or another manager, and answers through a ResourceCompletable, so that it may wait for an
// asset to load. Sources are model objects: make them with KObject::Make.

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceCompletable.h"

namespace kel::resource {

class DynamicResourceSource : public basic::KObject {
public:
    // The answer a source fills in.
    class WritableResourceCompletable : public ResourceCompletable {
    public:
        // An open answer for the resource the source was asked for.
        explicit WritableResourceCompletable(structure::Key a_id)
            : ResourceCompletable(std::move(a_id)) {}

        // Stores the resource and completes with success (Succeeded unless already ended
        // otherwise); completion still waits for what the answer waits for.
        void Return(IResourcePtr a_resource);
    };
    using WritableResourceCompletablePtr = std::shared_ptr<WritableResourceCompletable>;

    // A new description with the type key "DynamicResourceSource".
    [[nodiscard]] basic::MetaType Type() const override;

    // The answer for the entity: its state tells whether the resource was produced.
    [[nodiscard]] virtual ResourceCompletablePtr Retrieve(const structure::Key& a_entity) = 0;

protected:
    DynamicResourceSource() = default;
};

using DynamicResourceSourcePtr = std::shared_ptr<DynamicResourceSource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::DynamicResourceSource, "KEL.Lib.Resource.DynamicResourceSource")
KEL_TYPE_NAME(kel::resource::DynamicResourceSource::WritableResourceCompletable,
              "KEL.Lib.Resource.DynamicResourceSource.WritableResourceCompletable")
