/*
 * Turns list signals into enable effects on the item views. A load, or enabling with the option
 * set, goes through playSequence, which matches the control's items to their views and refills one
 * long-lived sequence; an insertion bypasses the sequence and plays the new view's effect
 * directly. Both paths look the views up afresh each time, so no view pointer is kept between
 * signals. init must have made the sequence before anything can be played through it.
 */
#include "battlefield/ui/effects/ListControlEffectController.h"

#include <unordered_map>
#include <vector>

#include "battlefield/game/actionsystem/WaitAction.h"
#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace kel::ui::effects {
namespace {

using game::actionsystem::ActionPlayMode;
using game::actionsystem::ActionRef;
using game::actionsystem::ActionSequence;
using game::actionsystem::ActionState;
using game::actionsystem::WaitAction;
using mvc::effects::KComponentEffectController;
using mvc::engine::KComponentKBehavior;

// The component views below the list view (itself left out), by the component they show.
std::unordered_map<const mvc::KComponent*, KComponentKBehavior*> ItemViews(
    const KComponentKBehavior& a_list) {
    // Keyed by component address, so an item can be looked up by its pointer. Views showing
    // nothing are left out, which means a null item never finds a view; if several views show one
    // component, the first one met is kept.
    std::unordered_map<const mvc::KComponent*, KComponentKBehavior*> views;
    for (KComponentKBehavior* view :
         a_list.Object().GetBehaviorsInChildren<KComponentKBehavior>(true)) {
        if (view != &a_list && view->KComponent() != nullptr) {
            views.emplace(view->KComponent().get(), view);
        }
    }
    return views;
}

// The effect controller of the view when it is a KComponentEffectController; none otherwise.
KComponentEffectController* EnablingController(const KComponentKBehavior* a_view) {
    // A view without an effect controller gives none as well, because the cast of a null pointer
    // is null.
    return a_view != nullptr ? dynamic_cast<KComponentEffectController*>(a_view->EffectController())
                             : nullptr;
}

}  // namespace

void ListControlEffectController::init() {
    m_sequence = basic::KObject::Make<ActionSequence>(structure::Key("FadeIn"));
    m_sequence->Init();
    // The proxy is made once, around this very sequence. playSequence therefore has to refill
    // m_sequence in place; putting a new sequence in the member would leave the proxy with the old
    // one.
    m_sequenceState = basic::KObject::Make<ActionState>(ActionRef(m_sequence));
}

void ListControlEffectController::connectToTarget() {
    if (KComponentKBehavior* list = TargetBehavior()) {
        list->Connect(this, basic::Keys::Signal().Loaded,
                      basic::SlotDelegate::Member<&ListControlEffectController::onLoaded>(this));
        list->Connect(
            this, basic::Keys::Signal().CountChanged,
            basic::SlotDelegate::Member<&ListControlEffectController::onCountChanged>(this));
    }
}

void ListControlEffectController::disconnectFromTarget() {
    if (KComponentKBehavior* list = TargetBehavior()) {
        // Names the same receiver, signals and slots as connectToTarget; a signal added there
        // needs its counterpart here.
        list->Disconnect(this, basic::Keys::Signal().Loaded,
                         basic::SlotDelegate::Member<&ListControlEffectController::onLoaded>(this));
        list->Disconnect(
            this, basic::Keys::Signal().CountChanged,
            basic::SlotDelegate::Member<&ListControlEffectController::onCountChanged>(this));
    }
}

void ListControlEffectController::onLoaded(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    playSequence();
}

void ListControlEffectController::OnEnable() {
    if (m_playOnEnable && TargetBehavior() != nullptr) {
        playSequence();
    }
}

void ListControlEffectController::playSequence() {
    const KComponentKBehavior* list = TargetBehavior();
    const auto* control =
        list != nullptr ? dynamic_cast<const controls::AbstractListControl*>(list->KComponent().get())
                        : nullptr;
    // The control is null when there is no list view, when the view shows no component or when it
    // shows another kind of component. A missing sequence means init has not run.
    if (control == nullptr || m_sequence == nullptr || !list->Object().ActiveInHierarchy()) {
        return;
    }
    const auto views = ItemViews(*list);
    std::vector<const KComponentKBehavior*> ordered;
    // The order comes from the control's items, not from the views, since the map has no order of
    // its own. Items without a view are passed over.
    for (const UIItemPtr& item : control->Items()) {
        const auto found = views.find(item.get());
        if (found != views.end()) {
            ordered.push_back(found->second);
        }
    }
    // Returns before Clear, so a list without item views leaves the sequence's earlier content as
    // it was.
    if (ordered.empty()) {
        return;
    }
    m_sequence->Clear();
    for (const KComponentKBehavior* view : ordered) {
        KComponentEffectController* controller = EnablingController(view);
        if (controller == nullptr) {
            continue;
        }
        // The wait comes before the effect, so even the first effect is delayed. With a delay of
        // 0.5 and three views of which the second has no fitting controller, the effects start at
        // 0.5 and 1 second: a view passed over costs no time.
        m_sequence->Push(
            ActionRef(basic::KObject::Make<WaitAction>(view->Id(), m_delayInbetween,
                                                       m_delayInbetween)),
            ActionPlayMode::Wait);
        // A controller without an enable action has already added its wait, so it leaves a gap
        // before the next effect.
        if (const std::shared_ptr<ActionState>& enable = controller->EnableAction()) {
            m_sequence->Push(ActionRef(enable), ActionPlayMode::NonWaiting);
        }
    }
    // The local copy keeps the proxy alive until Play returns, whatever the effects started by it
    // do to this controller.
    const std::shared_ptr<ActionState> state = m_sequenceState;
    state->Play();
}

void ListControlEffectController::onCountChanged(const basic::BasicSignalParameterPtr& a_parameter) {
    const auto* change = dynamic_cast<const UIItemModelSignalParameter*>(a_parameter.get());
    const KComponentKBehavior* list = TargetBehavior();
    // The cast comes first in the test because other parameter types, or no parameter, give null
    // here; the kind and the entry are read only after that.
    if (change == nullptr || list == nullptr || !list->Object().ActiveInHierarchy() ||
        !(change->SignalType() == mvc::Keys::Model().Insert) || change->Entry() == nullptr) {
        return;
    }
    const auto views = ItemViews(*list);
    const auto found = views.find(change->Entry()->Value().get());
    KComponentEffectController* controller =
        found != views.end() ? EnablingController(found->second) : nullptr;
    // The inserted view may not be built, or may lack a fitting controller or an enable action;
    // each case plays nothing.
    if (controller != nullptr && controller->EnableAction() != nullptr) {
        const std::shared_ptr<ActionState> enable = controller->EnableAction();
        enable->Play();
    }
}

void ListControlEffectController::OnDisable() {
    AbstractEffectController::OnDisable();
    // The state is null if init never ran. Stopping only while it plays spares an idle sequence
    // the call.
    if (m_sequenceState != nullptr && m_sequenceState->Playing()) {
        const std::shared_ptr<ActionState> state = m_sequenceState;
        state->Stop();
    }
}

}  // namespace kel::ui::effects
