/*
 * Counts action points and turns the counts into pip markers. The setters write three signalizing
 * properties, and Pips derives the markers from them anew at each call. Set the maximum before the
 * remaining count, because the used count is computed from it.
 */
#include "content/ui/control/ActionBarFrame.h"

#include <algorithm>

#include "core/basic/KObject.h"
#include "ui/ui/ItemProperties.h"

namespace vandrel::ui::control {

using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

ActionBarFrame::ActionBarFrame(Key a_id)
    : Frame(std::move(a_id)),
      m_actionDescription(KObject::Make<kel::ui::Label>(StaticKey<"ActionDescription">())),
      m_cancelButton(KObject::Make<kel::ui::Button>(StaticKey<"CancelAction">())),
      m_skipButton(KObject::Make<kel::ui::Button>(StaticKey<"SkipAction">())) {
    m_maxActions = kel::ui::AddSignalizingProperty(*this, k_MaxAction(), 0);
    m_currentAction = kel::ui::AddSignalizingProperty(*this, k_CurrentAction(), 0);
    m_cancelableAction = kel::ui::AddSignalizingProperty(*this, k_CancelableAction(), 0);
}

int ActionBarFrame::MaxActions() const {
    return m_maxActions->Value();
}

int ActionBarFrame::CurrentAction() const {
    return m_currentAction->Value();
}

int ActionBarFrame::CancelableAction() const {
    return m_cancelableAction->Value();
}

void ActionBarFrame::SetMaxActionCount(int a_actions) {
    // The used count drops first so that listeners do not see more used points than pips: going
    // from 4 used of 5 to a maximum of 2 in the other order would briefly give 4 of 2.
    m_currentAction->SetValue(0);
    m_maxActions->SetValue(std::max(a_actions, 0));
}

void ActionBarFrame::SetRemainingActionCount(int a_action) {
    // A remaining count above the maximum (or below 0) would name pips that do not exist.
    const int max = MaxActions();
    // With a maximum of 3, 2 remaining give 1 used; 5 remaining give -2, raised to 0; -1 remaining
    // gives 4, lowered to 3.
    m_currentAction->SetValue(std::clamp(max - a_action, 0, max));
}

void ActionBarFrame::SetCancelableAction(int a_action) {
    m_cancelableAction->SetValue(a_action);
}

void ActionBarFrame::RemoveCancelableAction() {
    m_cancelableAction->SetValue(0);
}

void ActionBarFrame::SetActionText(const Key& a_textTranslationKey) {
    m_actionDescription->SetText(a_textTranslationKey.FullPath());
}

std::vector<ActionPip> ActionBarFrame::Pips() const {
    const int max = MaxActions();
    const int used = CurrentAction();
    const int cancel = CancelableAction();
    std::vector<ActionPip> pips(static_cast<std::size_t>(max), ActionPip::Normal);
    std::fill_n(pips.begin(), used, ActionPip::Depleted);
    if (cancel > 0) {
        // Comparing with the free pips first keeps used + cancel from overflowing or passing the
        // end. Maximum 4, used 1, cancel 2 gives end 3: depleted, cancelable, cancelable, normal;
        // cancel 9 ends at 4.
        const int end = cancel < max - used ? used + cancel : max;
        std::fill(pips.begin() + used, pips.begin() + end, ActionPip::Cancelable);
    } else if (used < max) {
        pips[static_cast<std::size_t>(used)] = ActionPip::Current;
    }
    return pips;
}

}  // namespace vandrel::ui::control
