/*
 * A branching step prepares all its continuations ahead of play and settles on one when the
 * selector answers. Unlike a plain step it does not finish when its decorated action completes: it
 * waits for SetNext. Until then Next is empty, and the candidates are reachable only through
 * Branch.
 */
#include "battlefield/cutscene/BranchedCutsceneAction.h"

#include "battlefield/cutscene/BranchSelector.h"
#include "platform/engine/Engine.h"

namespace kel::cutscene {

// The member is set only here, which is what the static casts to AbstractBranchSelector rely on.
void BranchedCutsceneAction::SetSelector(AbstractBranchSelector* a_selector) {
    m_selector = a_selector;
}

void BranchedCutsceneAction::Init() {
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    if (auto* selector = static_cast<AbstractBranchSelector*>(m_selector.Get())) {
        selector->Own(this);
        selector->Init();
    }
    if (game::actionsystem::engine::ActionKBehavior* decorated = m_decoratedAction.Get()) {
        decorated->Init();
    }
    for (const std::shared_ptr<const platform::Template>& alternative : m_branch) {
        CutsceneAction* step = makeStep(alternative);
        if (step != nullptr) {
            step->Own(m_parent.Get());
            step->Init();
        }
        // A template that yielded no step is still recorded, with an empty reference; Branch and
        // SetNext skip it.
        m_nexts.emplace_back(alternative, platform::Ref<CutsceneAction>(step));
    }
}

std::vector<CutsceneAction*> BranchedCutsceneAction::Branch() const {
    std::vector<CutsceneAction*> branch;
    for (const auto& [alternative, step] : m_nexts) {
        if (CutsceneAction* live = step.Get()) {
            branch.push_back(live);
        }
    }
    return branch;
}

void BranchedCutsceneAction::onDecoratedActionCompleted() {
    disconnectDecorated();
    if (auto* selector = static_cast<AbstractBranchSelector*>(m_selector.Get())) {
        selector->Play();
    }
}

void BranchedCutsceneAction::SetNext(const std::shared_ptr<const platform::Template>& a_template) {
    // Set before anything is destroyed, so that this step's own OnDestroy leaves the chosen
    // continuation alone.
    m_chosen = true;
    for (const auto& [alternative, step] : m_nexts) {
        CutsceneAction* live = step.Get();
        if (live == nullptr) {
            continue;
        }
        // Templates are matched by pointer, and only the first match is kept: with templates A, B,
        // A and a choice of A, the first step becomes Next and the other two are destroyed. A
        // template that matches none leaves Next empty.
        if (alternative == a_template && m_next.Get() == nullptr) {
            m_next = live;
        } else {
            GetEngine().Destroy(&live->Object());
        }
    }
    finish();
    GetEngine().Destroy(&Object());
}

// Before a choice Next is empty, so the base class's cleanup would miss the alternatives held in
// the list.
void BranchedCutsceneAction::OnDestroy() {
    if (m_chosen) {
        return;
    }
    for (const auto& [alternative, step] : m_nexts) {
        if (CutsceneAction* live = step.Get()) {
            GetEngine().Destroy(&live->Object());
        }
    }
}

}  // namespace kel::cutscene
