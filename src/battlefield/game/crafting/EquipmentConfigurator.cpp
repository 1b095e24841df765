/*
 * Binds the generic load, mount and unmount steps of StatComponentConfigurator to equipment and
 * parts by handing them the matching model and factory. InitConfigurator and InitModels supply
 * these and have to run before LoadEquipment and MountPart can draw on them. Unmounting needs
 * neither, just the slot and the part's id. Confirming a part changes nothing here and goes out as
 * a signal.
 */
#include "battlefield/game/crafting/EquipmentConfigurator.h"

#include <utility>

#include "battlefield/game/crafting/Keys.h"

namespace kel::game::crafting {

using structure::Key;

EquipmentConfigurator::EquipmentConfigurator(Key a_id)
    : StatComponentConfigurator(std::move(a_id)), m_partConfirmSignal(this) {
    // Registers the member signal under its key, so listeners can find it by
    // "Equipment.PartConfirmSignal".
    addSignal(Keys::Equipment().ConfirmSignal, m_partConfirmSignal);
}

void EquipmentConfigurator::InitConfigurator(FactoryRef a_equipmentFactory,
                                             FactoryRef a_partFactory,
                                             FactoryRef a_modifierFactory) {
    m_equipmentFactory = std::move(a_equipmentFactory);
    m_partFactory = std::move(a_partFactory);
    m_modifierFactory = std::move(a_modifierFactory);
    // Goes through the members because the parameters have been moved from. Get() gives null for a
    // factory that is none, and that one is skipped.
    for (const FactoryRef* factory : {&m_equipmentFactory, &m_partFactory, &m_modifierFactory}) {
        if (mvc::IComponentFactory* held = factory->Get()) {
            held->Init();
        }
    }
}

void EquipmentConfigurator::InitModels(resource::ResourceLinksListModelPtr a_equipmentModel,
                                       resource::ResourceLinksListModelPtr a_partsModel,
                                       resource::ResourceLinksListModelPtr a_modifierModel) {
    m_equipmentModel = std::move(a_equipmentModel);
    m_partsModel = std::move(a_partsModel);
    m_modifierModel = std::move(a_modifierModel);
}

// Model and factory are passed as plain pointers for this one call; before the Init methods have
// run they are null.
bool EquipmentConfigurator::LoadEquipment(const Key& a_id, const mvc::TableIdPtr& a_tableId) {
    return Load(a_id, a_tableId, m_equipmentModel.get(), m_equipmentFactory.Get());
}

bool EquipmentConfigurator::MountPart(const SlotIdPtr& a_slot, const mvc::TableIdPtr& a_tableId) {
    return Mount(a_slot, a_tableId, m_partsModel.get(), m_partFactory.Get());
}

bool EquipmentConfigurator::UnmountPart(const SlotIdPtr& a_slot, const Key& a_partId) {
    return Unmount(a_slot, a_partId);
}

bool EquipmentConfigurator::UnmountPart(const SlotIdPtr& a_slot) {
    // Holding Current() in a local pointer keeps the equipment alive while its slot is read.
    const EquipmentPtr current = Current();
    const EquipmentStatSetPtr part =
        current != nullptr && a_slot != nullptr ? current->Slot(a_slot) : nullptr;
    // Without a part Unmount refuses with its warning.
    return Unmount(a_slot, part != nullptr ? part->Id() : Key());
}

void EquipmentConfigurator::ConfirmCurrentPart() {
    m_partConfirmSignal.Emit();
}

}  // namespace kel::game::crafting
