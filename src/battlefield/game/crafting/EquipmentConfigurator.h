#pragma once
// EquipmentConfigurator: the configurator of equipment and its parts. It loads equipment from
// the entries of its equipment model through its equipment factory, mounts parts made from the
// entries of its parts model through its part factory, and announces a confirmed part on
// "Equipment.PartConfirmSignal" (the engine side then turns the mounted part solid). The
// modifier model and factory are kept and initialised; no operation uses them.
//
// Factories are held as SharedOrWatched: a model-side factory by its shared reference, an
// engine-side one (a behaviour) watched, so the configurator never keeps a scene's factory
// alive. Make configurators with KObject::Make<EquipmentConfigurator>(id).

#include <memory>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/StatComponentConfigurator.h"
#include "core/basic/MetaType.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/ResourceLinksListModel.h"

namespace kel::game::crafting {

class EquipmentConfigurator : public StatComponentConfigurator<Equipment, EquipmentStatSet> {
public:
    using FactoryRef = basic::SharedOrWatched<mvc::IComponentFactory>;

    explicit EquipmentConfigurator(structure::Key a_id);

    // The class-wide type key "EquipmentConfigurator".
    static const structure::Key& k_EquipmentConfigurator() {
        return structure::StaticKey<"EquipmentConfigurator">();
    }
    // Type key "EquipmentConfigurator" with the default object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_EquipmentConfigurator());
    }

    // Stores the factories and initialises each (equipment, part, modifier), in that order;
    // a factory that is none is stored as none.
    void InitConfigurator(FactoryRef a_equipmentFactory, FactoryRef a_partFactory,
                          FactoryRef a_modifierFactory);
    // Stores the three list models.
    void InitModels(resource::ResourceLinksListModelPtr a_equipmentModel,
                    resource::ResourceLinksListModelPtr a_partsModel,
                    resource::ResourceLinksListModelPtr a_modifierModel);

    [[nodiscard]] const resource::ResourceLinksListModelPtr& EquipmentModel() const noexcept {
        return m_equipmentModel;
    }
    [[nodiscard]] const resource::ResourceLinksListModelPtr& PartsModel() const noexcept {
        return m_partsModel;
    }
    [[nodiscard]] const resource::ResourceLinksListModelPtr& ModifierModel() const noexcept {
        return m_modifierModel;
    }

    // Current.
    [[nodiscard]] EquipmentPtr CurrentEquipment() const { return Current(); }
    // Load(id, table id, the equipment model, the equipment factory).
    bool LoadEquipment(const structure::Key& a_id, const mvc::TableIdPtr& a_tableId);
    // Mount(slot, table id, the parts model, the part factory).
    bool MountPart(const SlotIdPtr& a_slot, const mvc::TableIdPtr& a_tableId);
    // Unmount(slot, part id).
    bool UnmountPart(const SlotIdPtr& a_slot, const structure::Key& a_partId);
    // Unmounts the part in Current's slot by its id; false (with the unmount warning) when
    // there is no Current or the slot is empty.
    bool UnmountPart(const SlotIdPtr& a_slot);
    // Emits "Equipment.PartConfirmSignal".
    void ConfirmCurrentPart();

private:
    resource::ResourceLinksListModelPtr m_equipmentModel;
    resource::ResourceLinksListModelPtr m_partsModel;
    resource::ResourceLinksListModelPtr m_modifierModel;
    FactoryRef m_equipmentFactory;
    FactoryRef m_partFactory;
    FactoryRef m_modifierFactory;
    basic::Signal m_partConfirmSignal;
};

using EquipmentConfiguratorPtr = std::shared_ptr<EquipmentConfigurator>;

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::EquipmentConfigurator,
              "KEL.Lib.Game.Crafting.EquipmentConfigurator")
