/*
 * Builds a one-entry sequence anew on each Play from what the target's controller offers at that
 * moment, then lets the base sequence run it. The reaction is looked up late, so a changed target
 * or table is respected.
 */
#include "mechanics/actions/HitAction.h"

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "core/basic/KObject.h"
#include "mechanics/actions/ControllerOf.h"

namespace kel::game::actionsystem {
namespace {

// The first live action under the id in the table; none without one.
ActionRef FirstLiveAction(const IActionAccess& a_access, const structure::Key& a_id) {
    if (const ActionList* actions = a_access.Actions().Find(a_id)) {
        for (const ActionRef& action : *actions) {
            // An entry may outlive its action, so dead ones are passed over.
            if (action.Get() != nullptr) {
                return action;
            }
        }
    }
    return nullptr;
}

}  // namespace

void HitAction::Play() {
    const auto self = Self();
    // Without this, a second Play would queue the reaction behind the one left from the first.
    Clear();
    if (const unit::ActorPtr target = TargetActor()) {
        if (const unit::engine::ActorController* controller = ControllerOf(target.get())) {
            if (const ActionRef reaction = FirstLiveAction(*controller, Keys::Actions().Hit);
                reaction.Get() != nullptr) {
                Push(reaction, ActionPlayMode::Wait);
            }
        }
    }
    // Reached with an empty sequence too, so that a missing target, controller or reaction still
    // ends in completion.
    ActionSequence::Play();
}

unit::engine::HitActionMaker HitAction::Maker() {
    return [](const structure::Key& a_id) -> std::shared_ptr<IAction> {
        return basic::KObject::Make<HitAction>(a_id);
    };
}

}  // namespace kel::game::actionsystem
