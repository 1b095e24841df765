#pragma once
// ActionSignalListener: plays an action whenever a signal fires. On its first frame it
// listens either to the component of a view (TargetComponent, the default: it follows the
// view's "ChangedSignal" and then listens to the component the view holds) or to the view
// itself, to the signal under the key of its signal key holder. With WaitForFinish set,
// signals that arrive while the action plays are ignored until the action completes.
//
// The object listened to is watched, not held: a component that goes away ends the
// listening with its connections.

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/IKELObject.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class ActionSignalListener : public basic::DefaultKObjectBehavior {
public:
    ActionSignalListener() = default;

    // Scene values.
    void SetTargetBehavior(platform::Ref<mvc::engine::KComponentKBehavior> a_view) {
        m_targetBehavior = a_view;
    }
    void SetTargetComponent(bool a_component) noexcept { m_targetComponent = a_component; }
    void SetSignalKeyHolder(platform::Ref<structure::KeyHolder> a_holder) {
        m_signalKeyHolder = a_holder;
    }
    void SetAction(platform::Ref<ActionKBehavior> a_action) { m_action = a_action; }
    void SetWaitForFinish(bool a_wait) noexcept { m_waitForFinish = a_wait; }

    // True from a play until the action completes (kept only with WaitForFinish).
    [[nodiscard]] bool Playing() const noexcept { return m_playing; }
    // The object listened to; none before the first frame or once it is gone.
    [[nodiscard]] basic::IKELObject* Target() const { return m_target.Get(); }

protected:
    void Start() override;

private:
    // Listens to the object instead of the one before; nothing when it is the same.
    void listenTo(const basic::SharedOrWatched<basic::IKELObject>& a_object);
    [[nodiscard]] structure::Key signalKey() const;
    void onViewChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onSignal(const basic::BasicSignalParameterPtr& a_parameter);
    void onActionCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<mvc::engine::KComponentKBehavior> m_targetBehavior;
    bool m_targetComponent = true;
    platform::Ref<structure::KeyHolder> m_signalKeyHolder;
    platform::Ref<ActionKBehavior> m_action;
    bool m_waitForFinish = false;
    bool m_playing = false;
    basic::SharedOrWatched<basic::IKELObject> m_target;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionSignalListener,
              "KEL.Lib.Game.ActionSystem.Engine.ActionSignalListener")
