#pragma once
// ActionSequenceSystem: owns the sequence of one command (an attack, an ability): actions
// are enqueued with their play modes and the sequence is played; Clear stops the sequence
// and forgets its entries. The static helpers wrap an action so that a target or a signal
// reaches it just before it plays (each gives none for a none action).

#include <memory>

#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/SignalActionParameter.h"
#include "battlefield/game/actionsystem/TargetActionParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::actionsystem {

class ActionSequenceSystem : public basic::KObject {
public:
    // A new sequence with the id "ActionSequence".
    ActionSequenceSystem();
    // The given sequence (none: a new one as above).
    explicit ActionSequenceSystem(std::shared_ptr<ActionSequence> a_sequence);

    // The type key "ActionPlaySystem".
    static const structure::Key& k_type() { return structure::StaticKey<"ActionPlaySystem">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Stops the sequence, then empties its entries and play list.
    void Clear();
    // Pushes the action with the mode and returns it; none is ignored and gives none.
    ActionRef EnqueueAction(const ActionRef& a_action, ActionPlayMode a_mode);
    // Plays the sequence.
    void Play();

    [[nodiscard]] const std::shared_ptr<ActionSequence>& Sequence() const noexcept {
        return m_actionSequence;
    }

    // The action itself when it is a parametrizer, else a new parametrizer around it.
    [[nodiscard]] static std::shared_ptr<ActionParametrizer> Parametrizer(
        const ActionRef& a_action);
    // The first action under the id (ActionRandomizer::Random).
    [[nodiscard]] static ActionRef FindAction(const IActionAccess* a_access,
                                              const structure::Key& a_id);
    // The action's parametrizer with a target parameter added.
    static std::shared_ptr<ActionParametrizer> SetActionTarget(const ActionRef& a_action,
                                                               TargetRef a_target);
    // The action's parametrizer with a signal parameter added.
    static std::shared_ptr<ActionParametrizer> SetSignalPublisher(const ActionRef& a_action,
                                                                  PublisherRef a_publisher,
                                                                  const structure::Key& a_signal);

private:
    std::shared_ptr<ActionSequence> m_actionSequence;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionSequenceSystem,
              "KEL.Lib.Game.ActionSystem.ActionSequenceSystem")
