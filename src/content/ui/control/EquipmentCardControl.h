#pragma once
// EquipmentCardControl: a card of one equipment item for one slot of the crafting window. Its
// RequirementsItem (bare id "RequirementsItem") is shown while the item is not mounted and its
// MountedItem (bare id "MountedItem") while it is; its AbilityCard (a plain card with the same
// id and model id, hidden at first) shows the ability the item brings. Shown means
// ObjectEnabled. A new card is not mounted.

#include <memory>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Ability.h"
#include "content/ui/control/AccessCardControl.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class EquipmentCardControl : public AccessCardControl {
public:
    EquipmentCardControl(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId,
                         kel::game::crafting::SlotIdPtr a_slot);

    // Mounted: the mounted marker shown and the requirements hidden; not mounted: the reverse.
    void SetMounted(bool a_mounted);
    // Shows the ability in the ability card and shows the ability card.
    void SetAbility(const kel::game::unit::AbilityPtr& a_ability);

    [[nodiscard]] const kel::game::crafting::SlotIdPtr& Slot() const noexcept { return m_slot; }
    [[nodiscard]] const kel::ui::UIItemPtr& RequirementsItem() const noexcept {
        return m_requirementsItem;
    }
    [[nodiscard]] const kel::ui::UIItemPtr& MountedItem() const noexcept { return m_mountedItem; }
    [[nodiscard]] const AccessCardControlPtr& AbilityCard() const noexcept { return m_abilityCard; }

private:
    kel::game::crafting::SlotIdPtr m_slot;
    kel::ui::UIItemPtr m_requirementsItem;
    kel::ui::UIItemPtr m_mountedItem;
    AccessCardControlPtr m_abilityCard;
};

using EquipmentCardControlPtr = std::shared_ptr<EquipmentCardControl>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::EquipmentCardControl,
              "KEL.Game.Vandrel.UI.Control.EquipmentCardControl")
