#pragma once
// ResourceCompletable: the answer of a dynamic resource source: which resource it was asked
// for (Id), the resource it produced (or none), and, in its state, whether it produced one
// (Succeeded) or not (Failed). It completes when the resource is there and everything it
// waits for (an asset's load) has completed.
//
// Make it with KObject::Make<DynamicResourceSource::WritableResourceCompletable>(id).

#include <memory>

#include "core/basic/MetaType.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResource.h"

namespace kel::resource {

class ResourceCompletable : public basic::StateCompleteable {
public:
    // A new description with the type key "ResourceCompletable".
    [[nodiscard]] basic::MetaType Type() const override;

    // Which resource the source was asked for.
    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    // The produced resource; none until it is returned, and for a failed answer.
    [[nodiscard]] const IResourcePtr& Resource() const noexcept { return m_resource; }

protected:
    explicit ResourceCompletable(structure::Key a_id) : m_id(std::move(a_id)) {}

    structure::Key m_id;
    IResourcePtr m_resource;
};

using ResourceCompletablePtr = std::shared_ptr<ResourceCompletable>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceCompletable, "KEL.Lib.Resource.ResourceCompletable")
