/*
 * Ties an actor to its scene object and carries it through the pool. initComponent records the
 * actor and starts the controller, and RemoveComponent forgets the actor, so ResetIt and
 * Reidentify unbind, change the actor and bind it again.
 */
#include "battlefield/game/unit/engine/ActorKBehavior.h"

#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Pool.h"

namespace kel::game::unit::engine {

ActorController* ActorKBehavior::Controller() const noexcept {
    return m_actorController.Get();
}

void ActorKBehavior::SetMeshVisibility(bool a_visible) {
    if (platform::SceneObject* mesh = m_mainMeshParent.Get()) {
        mesh->SetActive(a_visible);
    }
}

void ActorKBehavior::InitPoolEntry(basic::IncrementalIdPtr a_poolId, structure::Pool* a_pool) {
    m_poolId = std::move(a_poolId);
    m_pool = basic::Watched<structure::Pool>(a_pool);
}

void ActorKBehavior::Activate() {
    Object().SetActive(true);
}

void ActorKBehavior::ReturnToPool() {
    // The pool is only watched, not owned; once it is gone the view stays as it is.
    if (structure::Pool* pool = m_pool.Get()) {
        pool->Return(this);
    }
}

void ActorKBehavior::ResetIt() {
    // This copy keeps the actor at hand, since RemoveComponent clears m_actor.
    const ActorPtr actor = m_actor;
    if (actor != nullptr) {
        RemoveComponent();
        actor->Reset();
        SetMeshVisibility(true);
        SetComponent(actor);
    }
    // Done last and even without an actor; Activate is the reverse.
    Object().SetActive(false);
}

void ActorKBehavior::Reidentify(const structure::Key& a_id) {
    const ActorPtr actor = m_actor;
    if (actor == nullptr || actor->Id() == a_id) {
        return;
    }
    // The id changes while the actor is unbound; binding again lets the controller's Init make its
    // hit action with the new id.
    RemoveComponent();
    actor->Reidentify(a_id);
    SetComponent(actor);
}

void ActorKBehavior::RemoveComponent() {
    KComponentKBehavior::RemoveComponent();
    m_actor = nullptr;
}

bool ActorKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    auto actor = std::dynamic_pointer_cast<unit::Actor>(a_component);
    if (actor == nullptr) {
        debug::Logger::Error(k_KComponentKBehavior(),
                             Format("ActorKBehavior cant show {0}; it is no Actor",
                                    a_component->Type().ObjectName()));
        return false;
    }
    // Set only after the type check, so a refused component never becomes the actor.
    m_actor = std::move(actor);
    m_actorController = Object().GetBehavior<ActorController>();
    if (ActorController* controller = m_actorController.Get()) {
        controller->Init(m_actor, this);
    }
    // Looked up after the controller's Init, which therefore must not rely on it.
    m_mainCraftingBehavior = Object().GetBehavior<crafting::engine::CraftingKBehavior>();
    return true;
}

}  // namespace kel::game::unit::engine
