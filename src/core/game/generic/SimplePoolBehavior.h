#pragma once
// SimplePoolBehavior: a SimplePool set up in the editor: its template, and the transform
// that serves as both return parent and default parent.

#include <memory>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/game/generic/SimplePool.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::game::generic {

class SimplePoolBehavior : public platform::Behavior {
public:
    SimplePoolBehavior(std::shared_ptr<const platform::Template> a_template,
                       platform::SceneObject* a_parent)
        : m_template(std::move(a_template)), m_parent(a_parent) {}

    // The pool, made on the first call.
    SimplePool& Pool() {
        if (m_simplePool == nullptr) {
            m_simplePool = std::make_unique<SimplePool>(m_template, m_parent.Get(), m_parent.Get());
        }
        return *m_simplePool;
    }

private:
    std::shared_ptr<const platform::Template> m_template;
    platform::Ref<platform::SceneObject> m_parent;
    std::unique_ptr<SimplePool> m_simplePool;
};

}  // namespace kel::game::generic

KEL_TYPE_NAME(kel::game::generic::SimplePoolBehavior, "KEL.Lib.Game.Generic.SimplePoolBehavior")
