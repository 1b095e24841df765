/*
 * Places pooled copies of a template at the target's pose. Init must run before Play, which does
 * nothing without the pool. Derived classes override the instantiated hook to choose what happens
 * after placement and when the action completes.
 */
#include "mechanics/actions/engine/InstantiateOnTargetAction.h"

#include "core/structure/GlobalPool.h"

namespace kel::game::actionsystem::engine {

void InstantiateOnTargetAction::Init() {
    TargetReceiverAction::Init();
    // Once a pool exists, a template set later has no effect.
    if (m_pool == nullptr && m_template != nullptr) {
        m_pool = std::make_unique<structure::engine::SingleSceneObjectPool>(
            structure::GlobalPool::Instance(), m_template, nullptr, nullptr);
    }
}

void InstantiateOnTargetAction::Play() {
    platform::SceneObject* target = TargetTransform();
    if (target == nullptr || m_pool == nullptr) {
        return;
    }
    structure::engine::SceneObjectPoolEntry* entry = m_pool->Retrieve();
    if (entry == nullptr) {
        return;
    }
    platform::SceneObject& copy = entry->Object();
    copy.SetPosition(target->Position());
    copy.SetRotation(target->Rotation());
    if (m_parentOnTarget) {
        (void)copy.SetParent(target, true);
    }
    instantiated(*entry);
}

void InstantiateOnTargetAction::instantiated(structure::engine::SceneObjectPoolEntry& /*a_entry*/) {
    complete();
}

}  // namespace kel::game::actionsystem::engine
