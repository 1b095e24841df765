#pragma once
// HitAction: a unit's hit reaction as the combat sequence plays it. Aimed at a unit (each
// controller makes one with its unit's id and aims it at its unit), Play empties the sequence,
// adds the first live action registered under "Action.Hit" on the unit's controller (Wait),
// when there is one, and plays: it completes when that action does, at once without one.
//
// The hit action itself is never registered under "Action.Hit" of a controller: it would play
// itself. A controller's table holds only the scene's action behaviours, so it cannot be.
//
// Maker() is the maker of every controller's hit action, installed by the library's start-up.
//
// Make it with KObject::Make<HitAction>(id).

#include <memory>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"

namespace kel::game::actionsystem {

class HitAction : public ActionSequence, public WatchedActorTargetReceiver {
public:
    explicit HitAction(structure::Key a_id) : ActionSequence(std::move(a_id)) {}

    // The class-wide type key "HitAction".
    static const structure::Key& k_type() { return structure::StaticKey<"HitAction">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }
    [[nodiscard]] structure::Key Id() const override { return ActionSequence::Id(); }

    // Plays the target controller's hit reaction (see the class comment).
    void Play() override;

    // The maker of HitActions, the hit actions of controllers once installed
    // (Installed<unit::engine::HitActionMaker>, by the library's start-up).
    [[nodiscard]] static unit::engine::HitActionMaker Maker();
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::HitAction, "KEL.Lib.Game.ActionSystem.HitAction")
