/*
 * A step wraps one action and links to the step after it, which it creates early but does not
 * initialise; whoever walks the chain does that. Own must come before Init, since the following
 * step is instantiated under that parent. Completion runs in a fixed order: unhook the action,
 * mark the step finished, emit, then destroy the object.
 */
#include "battlefield/cutscene/CutsceneAction.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/Engine.h"

namespace kel::cutscene {

using game::actionsystem::engine::ActionKBehavior;

void CutsceneAction::Init() {
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    if (ActionKBehavior* decorated = m_decoratedAction.Get()) {
        decorated->Object().SetActive(false);
        decorated->Init();
    }
    if (m_nextTemplate != nullptr) {
        m_next = makeStep(m_nextTemplate);
    }
}

CutsceneAction* CutsceneAction::Next() const {
    return m_next.Get();
}

// Gives null when nothing was instantiated or the made object carries no CutsceneAction.
CutsceneAction* CutsceneAction::makeStep(
    const std::shared_ptr<const platform::Template>& a_template) {
    platform::SceneObject* made = GetEngine().Instantiate(a_template, m_parent.Get());
    return made != nullptr ? made->GetBehavior<CutsceneAction>() : nullptr;
}

void CutsceneAction::Play() {
    ActionKBehavior* decorated = m_decoratedAction.Get();
    if (decorated == nullptr) {
        return;
    }
    decorated->Object().SetActive(true);
    // Connected before the action plays, so a completion emitted inside Play is not missed.
    decorated->Connect(
        this, basic::Keys::Signal().Completed,
        basic::SlotDelegate::Member<&CutsceneAction::onDecoratedCompletedSlot>(this));
    decorated->Play();
}

void CutsceneAction::onDecoratedCompletedSlot(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    onDecoratedActionCompleted();
}

void CutsceneAction::disconnectDecorated() {
    if (ActionKBehavior* decorated = m_decoratedAction.Get()) {
        decorated->Disconnect(
            this, basic::Keys::Signal().Completed,
            basic::SlotDelegate::Member<&CutsceneAction::onDecoratedCompletedSlot>(this));
    }
}

void CutsceneAction::onDecoratedActionCompleted() {
    disconnectDecorated();
    // Listeners run inside this call and may still read Next, as the cutscene controller does; the
    // object must therefore be destroyed only afterwards.
    finish();
    GetEngine().Destroy(&Object());
}

void CutsceneAction::finish() {
    m_finished = true;
    complete();
}

void CutsceneAction::OnDestroy() {
    // A finished step has handed its successor on, so destroying it must not take the successor
    // along. An unfinished one passes the destruction down: in a chain A, B, C, destroying A
    // destroys B, whose own OnDestroy destroys C.
    if (m_finished) {
        return;
    }
    if (CutsceneAction* next = Next()) {
        GetEngine().Destroy(&next->Object());
    }
}

}  // namespace kel::cutscene
