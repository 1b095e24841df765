#pragma once
// MultiActorController: the controller of a squad, whose members walk on their own onto the
// sub-slots of the squad's node slot. On a move the squad's root goes to the node (the members
// keep where they stand) and member i is sent to sub-slot i; a member without a sub-slot logs
// "ActorController {0} can not occupy node slot {1}; it has not enough sub slots" and keeps its
// old destination. The squad's weapon view is its merged weapon view, bound to the squad's
// merged weapon and made of every member weapon view; its start action is the squad's.
//
// The members' destination followers and the merged weapon view are engine references.

#include <vector>

#include "battlefield/game/crafting/engine/MergedWeaponKBehavior.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/TypeName.h"
#include "platform/engine/DestinationFollower.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {

class MultiActorController : public ActorController {
public:
    MultiActorController() = default;

    // The base Init, then the members' destination followers below the controller.
    void Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior) override;
    // The first "Action.StartWeaponAttack" of the merged weapon view; none without one.
    [[nodiscard]] actionsystem::ActionRef StartAction() const override;

    // The members' destination followers collected at Init (those still existing).
    [[nodiscard]] std::vector<platform::DestinationFollower*> Members() const;

    // Scene value: the merged weapon view.
    void SetMergedWeapon(crafting::engine::MergedWeaponKBehavior* a_mergedWeapon) {
        m_mergedWeapon = a_mergedWeapon;
    }

protected:
    void onMove() override;
    // Binds the merged weapon view to the squad's first weapon when it is not bound yet, and
    // makes it of every other weapon view below the controller that shows a weapon.
    void initWeaponActions() override;

private:
    std::vector<platform::Ref<platform::DestinationFollower>> m_destinationSetter;
    platform::Ref<crafting::engine::MergedWeaponKBehavior> m_mergedWeapon;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::MultiActorController,
              "KEL.Lib.Game.Unit.Engine.MultiActorController")
