#pragma once
// SceneObjectId: the pool id of copies of one template. Its Id is the namespace-less key
// of the template's name; two ids are equal only when they name the same template (two
// templates of the same name get different queues).

#include <cstddef>
#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Template.h"

namespace kel::structure::engine {

class SceneObjectId : public basic::IncrementalId {
public:
    explicit SceneObjectId(std::shared_ptr<const platform::Template> a_template);

    // The template the id stands for.
    [[nodiscard]] const std::shared_ptr<const platform::Template>& SceneObject() const noexcept {
        return m_sceneObject;
    }

    // True when the other is a SceneObjectId (or derived) of the same template.
    [[nodiscard]] bool Equals(const basic::IncrementalId* a_other) const override;
    // The template's hash.
    [[nodiscard]] std::size_t GetHashCode() const override;

private:
    std::shared_ptr<const platform::Template> m_sceneObject;
};

using SceneObjectIdPtr = std::shared_ptr<const SceneObjectId>;

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::SceneObjectId, "KEL.Lib.Structure.Engine.SceneObjectId")
