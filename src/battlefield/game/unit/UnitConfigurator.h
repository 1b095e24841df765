#pragma once
// UnitConfigurator: the model of configuring a unit on the crafting screens, and the loader of
// live units for the unit loader. It loads units from its unit model through its unit factory,
// mounts equipment made from its equipment model through its equipment factory into the slots
// of Current (the generic configurator's rules and warnings), keeps a save point per slot (the
// equipment confirmed last) and puts Current back to the configuration it was built from.
// "Equipment.PartConfirmSignal" is emitted whenever a slot's choice is confirmed.
//
// Factories are held as SharedOrWatched: a model-side factory by its shared reference, an
// engine-side one (a behaviour) watched. Make it with KObject::Make<UnitConfigurator>(id).

#include <memory>

#include "battlefield/game/configuration/SlotMap.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/StatComponentConfigurator.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/MetaType.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/ResourceLinksListModel.h"

namespace kel::game::unit {

class UnitConfigurator : public crafting::StatComponentConfigurator<Actor, crafting::Equipment> {
public:
    using FactoryRef = basic::SharedOrWatched<mvc::IComponentFactory>;

    explicit UnitConfigurator(structure::Key a_id);

    // The class-wide type key "UnitConfigurator".
    static const structure::Key& k_UnitConfigurator() {
        return structure::StaticKey<"UnitConfigurator">();
    }
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_UnitConfigurator());
    }

    // Stores the three list models.
    void InitModels(resource::ResourceLinksListModelPtr a_unitModel,
                    resource::ResourceLinksListModelPtr a_equipmentModel,
                    resource::ResourceLinksListModelPtr a_abilityModel);
    // Stores the three factories.
    void InitFactories(FactoryRef a_unitFactory, FactoryRef a_equipmentFactory,
                       FactoryRef a_abilityFactory);

    [[nodiscard]] const resource::ResourceLinksListModelPtr& UnitModel() const noexcept {
        return m_unitModel;
    }
    [[nodiscard]] const resource::ResourceLinksListModelPtr& EquipmentModel() const noexcept {
        return m_equipmentModel;
    }
    [[nodiscard]] const resource::ResourceLinksListModelPtr& AbilityModel() const noexcept {
        return m_abilityModel;
    }
    // The factories; none when unset or gone.
    [[nodiscard]] mvc::IComponentFactory* UnitFactory() const noexcept {
        return m_unitFactory.Get();
    }
    [[nodiscard]] mvc::IComponentFactory* EquipmentFactory() const noexcept {
        return m_equipmentFactory.Get();
    }
    [[nodiscard]] mvc::IComponentFactory* AbilityFactory() const noexcept {
        return m_abilityFactory.Get();
    }

    // Makes the unit of the unit model's entry with its view under the id; it becomes Current.
    // False, with the generic load warning, without an entry or when nothing was made.
    bool LoadUnit(const structure::Key& a_id, const mvc::TableIdPtr& a_unitTableId);
    // Makes the actor Current (none: no Current).
    void UseUnit(const ActorPtr& a_actor);
    // Mounts a new piece of the equipment model's entry in Current's slot (generic mount).
    bool MountEquipment(const crafting::SlotIdPtr& a_slot,
                        const mvc::TableIdPtr& a_equipmentTableId);
    // Mounts the ready piece in Current's slot (generic mount).
    bool MountEquipment(const crafting::SlotIdPtr& a_slot,
                        const crafting::EquipmentPtr& a_equipment);
    // Unmounts the piece of the id from Current's slot (generic unmount).
    bool UnmountEquipment(const crafting::SlotIdPtr& a_slot, const structure::Key& a_partId);
    // Unmounts whatever Current's slot holds; false, with the unmount warning, when it is empty.
    bool UnmountEquipment(const crafting::SlotIdPtr& a_slot);

    // The equipment in Current's slot becomes the slot's save point; false, and no change, when
    // the slot is empty. A change of Current forgets every save point.
    bool StoreSlotSavePoint(const crafting::SlotIdPtr& a_slot);
    // Puts the slot back to its save point (see the source for the three cases).
    bool RestoreSlotSavePoint(const crafting::SlotIdPtr& a_slot);
    // Stores the save point and emits "Equipment.PartConfirmSignal" either way.
    void ConfirmSlot(const crafting::SlotIdPtr& a_slot);
    // Puts Current back to the configuration it was built from, slot by slot; nothing without
    // Current or without its configuration.
    void RestoreConfiguration();

    // The save point of the slot; none without one.
    [[nodiscard]] crafting::EquipmentPtr SavePoint(const crafting::SlotIdPtr& a_slot) const;

private:
    resource::ResourceLinksListModelPtr m_unitModel;
    resource::ResourceLinksListModelPtr m_equipmentModel;
    resource::ResourceLinksListModelPtr m_abilityModel;
    FactoryRef m_unitFactory;
    FactoryRef m_equipmentFactory;
    FactoryRef m_abilityFactory;
    configuration::SlotMap<crafting::EquipmentPtr> m_savePoints;
    basic::Signal m_confirmSlotSignal;
    basic::Signal m_abilityAddedSignal;
};

using UnitConfiguratorPtr = std::shared_ptr<UnitConfigurator>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::UnitConfigurator, "KEL.Lib.Game.Unit.UnitConfigurator")
