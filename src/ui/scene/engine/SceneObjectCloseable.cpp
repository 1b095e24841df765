/*
 * Lets a bound component switch off a scene object, with the target held by the behaviour and
 * passed on to the component.
 */
#include "ui/scene/engine/SceneObjectCloseable.h"

#include "core/basic/KObject.h"

namespace kel::scene::engine {

void SceneObjectCloseable::CloseableComponent::Close() {
    if (platform::SceneObject* target = m_target.Get()) {
        target->SetActive(false);
    }
}

void SceneObjectCloseable::Awake() {
    // A component that is bound already is kept and gets no target here.
    if (KComponent() != nullptr) {
        return;
    }
    auto component =
        basic::KObject::Make<CloseableComponent>(structure::Key(Object().Name()));
    component->Init(m_target.Get());
    SetComponent(component);
}

void SceneObjectCloseable::SetTarget(platform::SceneObject* a_target) {
    m_target = a_target;
    // Before Awake there is no component yet; m_target keeps the object until then.
    if (const auto component = Closeable()) {
        component->Init(a_target);
    }
}

std::shared_ptr<SceneObjectCloseable::CloseableComponent> SceneObjectCloseable::Closeable() const {
    return std::dynamic_pointer_cast<CloseableComponent>(KComponent());
}

}  // namespace kel::scene::engine
