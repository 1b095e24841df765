/*
 * Builds a card that carries two alternative markers and a nested ability card. SetMounted enables
 * one marker and disables the other, so the two follow a single flag. SetAbility loads the nested
 * card before enabling it.
 */
#include "content/ui/control/EquipmentCardControl.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::ui::control {

using kel::basic::KObject;
using kel::structure::StaticKey;

// Id and model id are copied, not moved, into the base, since the ability card takes them again.
EquipmentCardControl::EquipmentCardControl(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId,
                                           kel::game::crafting::SlotIdPtr a_slot)
    : AccessCardControl(a_id, a_modelId),
      m_slot(std::move(a_slot)),
      m_requirementsItem(KObject::Make<kel::ui::UIItem>(StaticKey<"RequirementsItem">())),
      m_mountedItem(KObject::Make<kel::ui::UIItem>(StaticKey<"MountedItem">())),
      m_abilityCard(KObject::Make<AccessCardControl>(a_id, a_modelId)) {
    m_abilityCard->SetObjectEnabled(false);
    SetMounted(false);
}

void EquipmentCardControl::SetMounted(bool a_mounted) {
    m_requirementsItem->SetObjectEnabled(!a_mounted);
    m_mountedItem->SetObjectEnabled(a_mounted);
}

void EquipmentCardControl::SetAbility(const kel::game::unit::AbilityPtr& a_ability) {
    m_abilityCard->Load(a_ability);
    m_abilityCard->SetObjectEnabled(true);
}

}  // namespace vandrel::ui::control
