/*
 * Configures the unit held as Current by handing the generic configurator's Load, Mount and
 * Unmount the model and factory that fit units or equipment. InitModels and InitFactories
 * therefore come before any loading or mounting by table id. On top of that it keeps a save point
 * per slot: ConfirmSlot fills it, RestoreSlotSavePoint goes back to it and a change of Current
 * clears them all. RestoreConfiguration does not use the save points; it works from the
 * configuration Current itself carries.
 */
#include "battlefield/game/unit/UnitConfigurator.h"

#include <utility>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"
#include "core/basic/Property.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::unit {

using crafting::EquipmentPtr;
using crafting::SlotIdPtr;
using structure::Key;

UnitConfigurator::UnitConfigurator(Key a_id)
    : StatComponentConfigurator(std::move(a_id)),
      m_confirmSlotSignal(this),
      m_abilityAddedSignal(this) {
    // Registered under their keys, the signals can be connected to by key, as the constructor
    // itself does with Current below.
    addSignal(crafting::Keys::Equipment().ConfirmSignal, m_confirmSlotSignal);
    addSignal(crafting::Keys::Type().Ability, m_abilityAddedSignal);
    // Save points hold equipment of the current unit: another unit starts without any, so a
    // restore never mounts a piece of the unit configured before.
    (void)Connect(this, crafting::Keys::Equipment().Current,
                  basic::SlotDelegate(basic::SlotGuard(this),
                                      [this](const basic::BasicSignalParameterPtr&) {
                                          m_savePoints = configuration::SlotMap<EquipmentPtr>();
                                      }));
}

void UnitConfigurator::InitModels(resource::ResourceLinksListModelPtr a_unitModel,
                                  resource::ResourceLinksListModelPtr a_equipmentModel,
                                  resource::ResourceLinksListModelPtr a_abilityModel) {
    m_unitModel = std::move(a_unitModel);
    m_equipmentModel = std::move(a_equipmentModel);
    m_abilityModel = std::move(a_abilityModel);
}

void UnitConfigurator::InitFactories(FactoryRef a_unitFactory, FactoryRef a_equipmentFactory,
                                     FactoryRef a_abilityFactory) {
    m_unitFactory = std::move(a_unitFactory);
    m_equipmentFactory = std::move(a_equipmentFactory);
    m_abilityFactory = std::move(a_abilityFactory);
}

bool UnitConfigurator::LoadUnit(const Key& a_id, const mvc::TableIdPtr& a_unitTableId) {
    // The factory is asked for at each call and not kept as a pointer, since a watched one may be
    // gone by now and then yields null.
    return Load(a_id, a_unitTableId, m_unitModel.get(), m_unitFactory.Get());
}

void UnitConfigurator::UseUnit(const ActorPtr& a_actor) {
    // Setting the value through the property lets listeners learn of the change, among them the
    // constructor's slot that drops the save points of the previous unit.
    if (const auto current =
            basic::TypedProperty<ActorPtr>(Property(crafting::Keys::Equipment().Current))) {
        current->SetValue(a_actor);
    }
}

bool UnitConfigurator::MountEquipment(const SlotIdPtr& a_slot,
                                      const mvc::TableIdPtr& a_equipmentTableId) {
    return Mount(a_slot, a_equipmentTableId, m_equipmentModel.get(), m_equipmentFactory.Get());
}

bool UnitConfigurator::MountEquipment(const SlotIdPtr& a_slot, const EquipmentPtr& a_equipment) {
    // A ready piece needs no table lookup, so no model is passed here.
    return Mount(a_slot, a_equipment, m_equipmentFactory.Get());
}

bool UnitConfigurator::UnmountEquipment(const SlotIdPtr& a_slot, const Key& a_partId) {
    return Unmount(a_slot, a_partId);
}

bool UnitConfigurator::UnmountEquipment(const SlotIdPtr& a_slot) {
    const ActorPtr current = Current();
    const EquipmentPtr mounted =
        current != nullptr && a_slot != nullptr ? current->Slot(a_slot) : nullptr;
    // Without equipment Unmount refuses with its warning.
    return Unmount(a_slot, mounted != nullptr ? mounted->Id() : Key());
}

EquipmentPtr UnitConfigurator::SavePoint(const SlotIdPtr& a_slot) const {
    const EquipmentPtr* saved = m_savePoints.Find(a_slot);
    // Null means that nothing was stored, because StoreSlotSavePoint never puts a null piece into
    // the map.
    return saved != nullptr ? *saved : nullptr;
}

bool UnitConfigurator::StoreSlotSavePoint(const SlotIdPtr& a_slot) {
    const ActorPtr current = Current();
    const EquipmentPtr mounted =
        current != nullptr && a_slot != nullptr ? current->Slot(a_slot) : nullptr;
    // An earlier save point survives this refusal: with A saved and the slot emptied since, A is
    // still what a restore brings back.
    if (mounted == nullptr) {
        return false;
    }
    m_savePoints.Set(a_slot, mounted);
    return true;
}

void UnitConfigurator::ConfirmSlot(const SlotIdPtr& a_slot) {
    (void)StoreSlotSavePoint(a_slot);
    m_confirmSlotSignal.Emit();
}

// With A saved and B mounted, B is taken out and A mounted; with A saved and mounted, nothing is
// done and the result is true; with nothing saved, B is taken out. With nothing saved and nothing
// mounted the result is false.
bool UnitConfigurator::RestoreSlotSavePoint(const SlotIdPtr& a_slot) {
    const ActorPtr current = Current();
    const EquipmentPtr mounted =
        current != nullptr && a_slot != nullptr ? current->Slot(a_slot) : nullptr;
    const EquipmentPtr saved = SavePoint(a_slot);
    if (saved == nullptr) {
        // No save point: the slot is emptied.
        return mounted != nullptr && UnmountEquipment(a_slot);
    }
    // This compares the objects and not their ids, so another piece with the same id is still
    // exchanged for the saved one.
    if (mounted == saved) {
        return true;
    }
    // The old piece has to leave before the saved one goes in; if it cannot be unmounted, the slot
    // is left alone.
    if (mounted != nullptr && !UnmountEquipment(a_slot)) {
        return false;
    }
    return MountEquipment(a_slot, saved);
}

void UnitConfigurator::RestoreConfiguration() {
    const ActorPtr current = Current();
    const auto configuration = current != nullptr ? current->UnitConfiguration() : nullptr;
    if (configuration == nullptr) {
        return;
    }
    for (const SlotIdPtr& slot : current->SupportedSlots()) {
        const EquipmentPtr mounted = current->Slot(slot);
        const Key* configured = configuration->EquipmentsIds().Find(slot);
        // A slot the configuration does not name has to end up empty. No confirm signal is sent
        // for it, nor for a slot that already fits.
        if (configured == nullptr) {
            if (mounted != nullptr) {
                (void)UnmountEquipment(slot);
            }
            continue;
        }
        // A mounted piece's id is made from the equipment key and the slot together, so the
        // configured key is turned into that form before comparing.
        if (mounted != nullptr &&
            mounted->Id() == crafting::UniqueEquipmentSlotId::Id(*configured, slot)) {
            continue;
        }
        if (mounted != nullptr) {
            (void)UnmountEquipment(slot);
        }
        // Equipment keys and table ids are separate maps, so a slot found in the first is looked
        // up again in the second.
        const mvc::TableIdPtr* tableId = configuration->EquipmentTableIds().Find(slot);
        (void)MountEquipment(slot, tableId != nullptr ? *tableId : nullptr);
        // Emitted directly and not through ConfirmSlot, so the save point stays: with A saved and
        // C configured, the slot now holds C while RestoreSlotSavePoint still leads back to A.
        m_confirmSlotSignal.Emit();
    }
}

}  // namespace kel::game::unit
