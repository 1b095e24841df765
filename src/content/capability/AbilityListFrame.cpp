/*
 * Turns a list of abilities into a row of cards for the inherited list control. Load gets each
 * card from createAndInitCard, which a subclass may replace, and puts it both in a new model and
 * in m_abilityCards, in the same order.
 */
#include "content/capability/AbilityListFrame.h"

#include <cstdint>

#include "core/basic/KObject.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::capability {

using kel::basic::KObject;
using ui::control::AccessCardControl;
using ui::control::AccessCardControlPtr;

AbilityListFrame::AbilityListFrame(kel::structure::Key a_id) : CardListFrame(std::move(a_id)) {}

void AbilityListFrame::Load(const AbilityList& a_abilities) {
    // Comes first, while the earlier cards are still held here.
    Unselect();
    m_abilityCards.clear();
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    std::int32_t column = 0;
    for (const kel::game::unit::AbilityPtr& ability : a_abilities) {
        if (ability == nullptr) {
            continue;
        }
        // The column rises only for a real ability, so a list of A, null, B gives the ids 0 and 1
        // without a gap.
        const kel::mvc::TableIdPtr modelId = kel::mvc::MakeTableId(column++);
        AccessCardControlPtr card = createAndInitCard(ability, modelId);
        (void)model->Insert(modelId, card);
        m_abilityCards.push_back(std::move(card));
    }
    ListControl()->SetAutoSelect(false);
    ListControl()->Load(model);
}

kel::game::capability::AbilityPtr AbilityListFrame::CurrentAbility() const {
    return std::dynamic_pointer_cast<kel::game::capability::Ability>(CurrentSelection());
}

AccessCardControlPtr AbilityListFrame::createAndInitCard(
    const kel::game::unit::AbilityPtr& a_ability, const kel::mvc::TableIdPtr& a_modelId) {
    auto card = KObject::Make<AccessCardControl>(a_ability->Id(), a_modelId);
    card->Load(a_ability);
    connectCardClick(card);
    return card;
}

}  // namespace vandrel::capability
