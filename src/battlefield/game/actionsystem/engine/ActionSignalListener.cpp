/*
 * Connects a signal to an action's Play, with an optional gate that drops signals until the action
 * completes. Start makes the connections; when the view's component changes, listenTo moves the
 * signal connection to the new object.
 */
#include "battlefield/game/actionsystem/engine/ActionSignalListener.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"

namespace kel::game::actionsystem::engine {

void ActionSignalListener::Start() {
    mvc::engine::KComponentKBehavior* view = m_targetBehavior.Get();
    if (m_targetComponent) {
        if (view != nullptr) {
            view->Connect(this, basic::Keys::Signal().ChangedSignal,
                          basic::SlotDelegate::Member<&ActionSignalListener::onViewChanged>(this));
            // The view may already hold a component, so that one is listened to at once instead of
            // waiting for the next change.
            if (const mvc::KComponentPtr& component = view->KComponent()) {
                listenTo(component.get());
            }
        }
    } else if (view != nullptr) {
        listenTo(view);
    }
    // The flag and the action must be set before Start: this connection is the only path that
    // clears m_playing.
    if (m_waitForFinish) {
        if (ActionKBehavior* action = m_action.Get()) {
            action->Connect(
                this, Keys::ActionStates().Completed,
                basic::SlotDelegate::Member<&ActionSignalListener::onActionCompleted>(this));
        }
    }
}

structure::Key ActionSignalListener::signalKey() const {
    const structure::KeyHolder* holder = m_signalKeyHolder.Get();
    return holder != nullptr ? holder->Key() : structure::Key();
}

void ActionSignalListener::listenTo(const basic::SharedOrWatched<basic::IKELObject>& a_object) {
    // Skipping the same object avoids a needless disconnect and reconnect.
    if (a_object == m_target) {
        return;
    }
    // One key serves both the disconnect and the connect, so dropping the old connection relies on
    // the holder still giving the key it was made with.
    const structure::Key key = signalKey();
    const basic::SlotDelegate slot(this, &ActionSignalListener::onSignal);
    if (basic::IKELObject* previous = m_target.Get()) {
        previous->Disconnect(this, key, slot);
    }
    m_target = a_object;
    if (basic::IKELObject* next = m_target.Get()) {
        next->Connect(this, key, slot);
    }
}

void ActionSignalListener::onViewChanged(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    mvc::engine::KComponentKBehavior* view = m_targetBehavior.Get();
    const mvc::KComponentPtr component = view != nullptr ? view->KComponent() : nullptr;
    // A view without a component passes null, which drops the old connection and leaves nothing
    // listened to.
    listenTo(component.get());
}

void ActionSignalListener::onSignal(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_waitForFinish && m_playing) {
        return;
    }
    // Set before Play so that an action completing inside Play can clear it again; set afterwards,
    // it would stay true and block later signals under WaitForFinish.
    m_playing = true;
    if (ActionKBehavior* action = m_action.Get()) {
        action->Play();
    }
}

void ActionSignalListener::onActionCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    m_playing = false;
}

}  // namespace kel::game::actionsystem::engine
