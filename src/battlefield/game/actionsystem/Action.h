#pragma once
// Action: the base of model-side actions. It registers its completion signal under
// "Completed" at construction; a derived action completes by calling complete(), which
// emits it with a parameter naming the action.
//
// Make actions with KObject::Make<T>(id, ...).

#include <utility>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::actionsystem {

class Action : public basic::KObject, public virtual IAction {
public:
    // The class-wide type key "Action".
    static const structure::Key& k_Action() { return structure::StaticKey<"Action">(); }

    // A new description with the type key "Action".
    [[nodiscard]] basic::MetaType Type() const override;
    [[nodiscard]] structure::Key Id() const override { return m_id; }

protected:
    explicit Action(structure::Key a_id);

    void setId(structure::Key a_id) { m_id = std::move(a_id); }
    // Emits "Completed" (a slot may drop the last other reference: the action holds itself
    // meanwhile).
    void complete();

private:
    structure::Key m_id;
    basic::Signal m_onCompletedSignal;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::Action, "KEL.Lib.Game.ActionSystem.Action")
