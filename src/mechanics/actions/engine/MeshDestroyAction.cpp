/*
 * Swaps a unit's visible mesh for a pooled copy that is blown apart, while an optional explosion
 * flash decides when the action ends. Init prepares the pool and listens to the flash; Play hides
 * the mesh, launches the copy and starts the flash, whose completion signal completes this action.
 * A failed copy is logged but stops neither the flash nor the completion.
 */
#include "mechanics/actions/engine/MeshDestroyAction.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/GlobalPool.h"
#include "platform/engine/Engine.h"
#include "ui/ui/engine/IMeshDestroyer.h"

namespace kel::game::actionsystem::engine {

void MeshDestroyAction::Init() {
    ActionKBehavior::Init();
    // Stands before the guard, so a repeated Init can still make the pool when the view or its
    // model was missing the first time.
    makePool();
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    if (FlashAction* explosion = m_explosionAction.Get()) {
        explosion->Init();
        if (const unit::engine::ActorKBehavior* view = m_mainActor.Get()) {
            (void)explosion->SetTarget(view->Controller());
        }
        (void)explosion->Connect(
            this, Keys::ActionStates().Completed,
            basic::SlotDelegate::Member<&MeshDestroyAction::onExplosionCompleted>(this));
    }
}

void MeshDestroyAction::makePool() {
    const unit::engine::ActorKBehavior* view = m_mainActor.Get();
    if (m_pool != nullptr || view == nullptr || view->Actor() == nullptr) {
        return;
    }
    auto copied = platform::Engine::Current().Templates().Find(view->Object().Name());
    // Leaves m_pool null, so the next Play looks for the template again.
    if (copied == nullptr) {
        return;
    }
    const structure::Key id = view->Actor()->UnitType() + unit::Keys::States().Died;
    m_pool = std::make_unique<structure::engine::SingleSceneObjectPool>(
        structure::GlobalPool::Instance(), std::move(copied), basic::MakeIncrementalId(id),
        nullptr);
}

void MeshDestroyAction::Play() {
    unit::engine::ActorKBehavior* view = m_mainActor.Get();
    if (view == nullptr) {
        debug::Logger::Error(Id(), Format("No actor set in action {0}", Id()));
        return;
    }
    view->SetMeshVisibility(false);
    makePool();
    structure::engine::SceneObjectPoolEntry* copy =
        m_pool != nullptr ? m_pool->Retrieve() : nullptr;
    ui::engine::IMeshDestroyer* destroyer =
        copy != nullptr ? ui::engine::TakeMeshDestroyer(copy->Object()) : nullptr;
    if (destroyer == nullptr) {
        debug::Logger::Error(Id(), Format("MeshDestroyAction {0} cannot destroy a copy of {1}",
                                          Id(), view->Object().Name()));
        // Without a destroyer nothing else would return the copy, so it goes back to its pool
        // here.
        if (copy != nullptr) {
            copy->ReturnToPool();
        }
    } else {
        // The pose is set before Explode, so the parts fly apart from where the unit stands.
        copy->Object().SetPosition(view->Object().Position());
        copy->Object().SetRotation(view->Object().Rotation());
        destroyer->Init(m_duration, m_minForce, m_maxForce, m_radius);
        destroyer->Explode();
    }
    if (FlashAction* explosion = m_explosionAction.Get()) {
        // Init may have run without a view, or the earlier target may be gone. A flash without a
        // target neither plays nor completes, which would leave this action waiting, so the target
        // is taken again from the view.
        if (explosion->TargetTransform() == nullptr) {
            (void)explosion->SetTarget(view->Controller());
        }
        explosion->Play();
    } else {
        complete();
    }
}

void MeshDestroyAction::onExplosionCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem::engine
