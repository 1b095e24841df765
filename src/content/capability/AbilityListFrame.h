#pragma once
// AbilityListFrame: the abilities of one unit or hero as a row of cards, one card per ability
// in sequence order, each card's id the ability's id and its model id TableId(c) for the c-th
// ability. A load leaves no card selected. The base of the detail list (a confirmed card opens
// the ability detail window), the perform list (the in-game list) and the editable list of the
// unit crafting window.

#include <memory>
#include <vector>

#include "battlefield/game/unit/Ability.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/viewmodel/CardListFrame.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"

namespace vandrel::capability {

class AbilityListFrame : public ui::viewmodel::CardListFrame {
public:
    using AbilityList = std::vector<kel::game::unit::AbilityPtr>;

    explicit AbilityListFrame(kel::structure::Key a_id);

    // Unselects, then shows a new model of one card per ability (createAndInitCard; none
    // entries are passed over) with the list control's automatic selection off.
    virtual void Load(const AbilityList& a_abilities);

    // The selected card's payload when it is an ability of the mechanics; none otherwise.
    [[nodiscard]] kel::game::capability::AbilityPtr CurrentAbility() const;
    // The cards of the latest load, in list order.
    [[nodiscard]] const std::vector<ui::control::AccessCardControlPtr>& AbilityCards()
        const noexcept {
        return m_abilityCards;
    }

protected:
    // A card of the ability (its id, the model id) loaded with it, whose select button's
    // "Released" clicks it (onCardClicked).
    virtual ui::control::AccessCardControlPtr createAndInitCard(
        const kel::game::unit::AbilityPtr& a_ability, const kel::mvc::TableIdPtr& a_modelId);

private:
    std::vector<ui::control::AccessCardControlPtr> m_abilityCards;
};

using AbilityListFramePtr = std::shared_ptr<AbilityListFrame>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::AbilityListFrame, "KEL.Game.Vandrel.Capability.AbilityListFrame")
