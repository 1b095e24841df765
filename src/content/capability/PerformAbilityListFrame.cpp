/*
 * Limits how cards of the ability list react while one ability is in focus, and lets a swipe
 * through only after extra checks. Cards built here are wired for both clicks and drags, which
 * arrive in the two overridden handlers.
 */
#include "content/capability/PerformAbilityListFrame.h"

#include "content/ui/control/DragAccessCardControl.h"
#include "core/basic/KObject.h"

namespace vandrel::capability {

using kel::basic::KObject;
using ui::control::AccessCardControlPtr;
using ui::control::DragAccessCardControl;

PerformAbilityListFrame::PerformAbilityListFrame(kel::structure::Key a_id)
    : AbilityListFrame(std::move(a_id)) {}

void PerformAbilityListFrame::Focus(const kel::game::unit::AbilityPtr& a_ability) {
    m_focused = true;
    for (const AccessCardControlPtr& card : AbilityCards()) {
        const kel::mvc::KComponentPtr& payload = card->Payload();
        const bool focused =
            payload != nullptr && a_ability != nullptr && payload->Equals(a_ability.get());
        // Cards are only disabled here, so changing focus needs Unfocus in between: Focus(P) and
        // then Focus(Q) leaves both cards disabled. A null ability disables every card.
        if (!focused) {
            card->SetDisabled(true);
        }
    }
}

void PerformAbilityListFrame::Unfocus() {
    for (const AccessCardControlPtr& card : AbilityCards()) {
        card->SetDisabled(false);
    }
    m_focused = false;
    Unselect();
}

void PerformAbilityListFrame::onCardClicked(const AccessCardControlPtr& a_card) {
    if (m_focused || a_card == CurrentCard()) {
        return;
    }
    selectCard(a_card);
}

void PerformAbilityListFrame::onCardDragConfirmed(const AccessCardControlPtr& a_card) {
    // The null test matters when nothing is selected, as a null card would otherwise equal a null
    // CurrentCard().
    if (a_card == nullptr || a_card != CurrentCard() || !m_targetChecker.Check()) {
        return;
    }
    AbilityListFrame::onCardDragConfirmed(a_card);
}

AccessCardControlPtr PerformAbilityListFrame::createAndInitCard(
    const kel::game::unit::AbilityPtr& a_ability, const kel::mvc::TableIdPtr& a_modelId) {
    // The card takes the ability's id, so the ability must not be null.
    auto card = KObject::Make<DragAccessCardControl>(a_ability->Id(), a_modelId);
    card->Load(a_ability);
    connectCardClick(card);
    connectCardDrag(card);
    return card;
}

}  // namespace vandrel::capability
