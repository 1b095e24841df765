#pragma once
// ActorKBehavior: the view of a live unit on its scene object and the unit's entry in the unit
// pool. Binding an actor initialises the unit's controller (the ActorController on the same
// object, when there is one) and takes the crafting view on the same object as the unit's main
// crafting behaviour. Given back to its pool, it is reset: the actor is unbound (the view's
// connections end), reset to its unbuilt state, its main mesh shown again, bound again (which
// initialises the controller again) and its scene object deactivated.
//
// The controller, the crafting view and the main-mesh object are engine references (none once
// destroyed); the pool is watched, so returning to a pool that is gone does nothing.

#include <memory>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/IPoolEntry.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::structure {
class Pool;
}

namespace kel::game::unit::engine {

class ActorController;

class ActorKBehavior : public mvc::engine::KComponentKBehavior,
                       public virtual structure::IPoolEntry {
public:
    ActorKBehavior() = default;

    // The bound actor; none while unbound.
    [[nodiscard]] const ActorPtr& Actor() const noexcept { return m_actor; }
    // The controller on the same scene object; none when there is none.
    [[nodiscard]] ActorController* Controller() const noexcept;
    // The crafting view on the same scene object, taken at binding; none before or without one.
    [[nodiscard]] crafting::engine::CraftingKBehavior* MainCraftingBehavior() const noexcept {
        return m_mainCraftingBehavior.Get();
    }

    // Shows or hides the main-mesh object; nothing when none is set.
    void SetMeshVisibility(bool a_visible);

    [[nodiscard]] const basic::IncrementalIdPtr& PoolId() const override { return m_poolId; }
    // Remembers the queue id and the pool.
    void InitPoolEntry(basic::IncrementalIdPtr a_poolId, structure::Pool* a_pool) override;
    // Activates the scene object.
    void Activate() override;
    // Gives the behaviour back to its pool, which resets it unless it is waiting there already;
    // nothing without a living pool.
    void ReturnToPool() override;
    // Unbinds the actor, resets it, shows the main mesh, binds it again and deactivates the
    // scene object. Nothing but the deactivation while no actor is bound.
    void ResetIt() override;
    // Expires when the behaviour is destroyed.
    [[nodiscard]] std::weak_ptr<const void> PoolLiveness() const override { return Liveness(); }

    // Unbinds the actor as every view does and forgets it.
    void RemoveComponent() override;
    // Gives the bound actor the id and binds it again, so its controller takes the new id
    // (as a reset binds it again); nothing while no actor is bound or when the id is its own.
    void Reidentify(const structure::Key& a_id);

    // Scene value: the object holding the unit's main mesh.
    void SetMainMeshParent(platform::SceneObject* a_object) { m_mainMeshParent = a_object; }

protected:
    // The base binding, then the actor is kept, the controller initialised and the crafting
    // view taken; a component that is no actor is refused with an error.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    ActorPtr m_actor;
    platform::Ref<crafting::engine::CraftingKBehavior> m_mainCraftingBehavior;
    basic::IncrementalIdPtr m_poolId;
    basic::Watched<structure::Pool> m_pool;
    BehaviorLink<ActorController> m_actorController;
    platform::Ref<platform::SceneObject> m_mainMeshParent;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::ActorKBehavior, "KEL.Lib.Game.Unit.Engine.ActorKBehavior")
