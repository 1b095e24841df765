#pragma once
// UnitConfiguratorKBehavior: the engine side of the unit configurator in the crafting scene.
// Bound to the UnitConfigurator it takes the configurator's factories and follows it:
// - a new current unit: the previous unit's model is deactivated, the new one's crafting view
//   (found through the unit factory) activated, each of its slot holders registers its slot
//   camera and each slot holder below those holders overwrites its slot's camera;
// - a mounted part: its crafting view (found through the equipment factory) and its holographic
//   switch (IHoloMaterialSwitch, on the same object; made by the holo switch maker when the
//   object has none) are looked up with the unit's holder of the slot; the part's holders
//   overwrite their slot cameras, the part turns holographic and is mounted at the slot of the
//   unit's crafting view;
// - an emptied slot: the unit's crafting view gives the part back, the part's holders restore
//   their cameras, the part turns solid and the part's view goes back to the equipment
//   factory's pool when it pools;
// - a confirmed part: the part mounted last turns solid.
// Missing pieces log their errors and leave the scene as it was at that point. Any component
// other than a UnitConfigurator is refused.
//
// Factories, views and scene objects are kept as engine references.

#include <functional>
#include <utility>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit::engine {

class UnitConfiguratorKBehavior : public mvc::engine::KComponentKBehavior {
public:
    using Factory = resource::engine::AbstractResourceLinkHolderFactory;

    UnitConfiguratorKBehavior() = default;

    // The bound configurator; none while unbound.
    [[nodiscard]] const UnitConfiguratorPtr& Configurator() const noexcept {
        return m_configurator;
    }
    // The unit shown and its crafting view; none when nothing is shown.
    [[nodiscard]] const ActorPtr& CurrentUnit() const noexcept { return m_currentUnit; }
    [[nodiscard]] crafting::engine::CraftingKBehavior* CurrentUnitBehavior() const noexcept {
        return m_currentUnitBehavior.Get();
    }
    // The view of the part mounted last; none before.
    [[nodiscard]] platform::Behavior* CurrentPartCraftingBehavior() const noexcept {
        return m_currentPartCraftingBehavior.Get();
    }

    // Unbinds as every view does and forgets the configurator.
    void RemoveComponent() override;

    // Scene values: the camera's point of interest and the crafting camera control (a behaviour
    // implementing ICameraCraftingControl).
    void SetCameraPOI(platform::SceneObject* a_cameraPOI) { m_cameraPOI = a_cameraPOI; }
    void SetCameraCraftingControl(platform::Behavior* a_control) {
        m_cameraCraftingControl = a_control;
    }
    // Gives a part model without a holographic switch its own: the behaviour on the object that
    // implements IHoloMaterialSwitch, none when it cannot. The game sets its own.
    using HoloSwitchMaker = std::function<platform::Behavior*(platform::SceneObject&)>;
    void SetHoloSwitchMaker(HoloSwitchMaker a_maker) { m_holoSwitchMaker = std::move(a_maker); }

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void onCurrentUnitChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onMountChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onPartConfirmed(const basic::BasicSignalParameterPtr& a_parameter);
    void mountPart(const crafting::SlotIdPtr& a_slot, const crafting::EquipmentPtr& a_equipment);
    void unmountPart(const crafting::SlotIdPtr& a_slot);

    platform::Ref<Factory> m_unitFactory;
    platform::Ref<Factory> m_equipmentFactory;
    platform::Ref<Factory> m_abilityFactory;
    platform::Ref<platform::SceneObject> m_cameraPOI;
    platform::Ref<platform::Behavior> m_cameraCraftingControl;
    HoloSwitchMaker m_holoSwitchMaker;
    UnitConfiguratorPtr m_configurator;
    ActorPtr m_currentUnit;
    platform::Ref<crafting::engine::CraftingKBehavior> m_currentUnitBehavior;
    platform::Ref<platform::Behavior> m_currentPartCraftingBehavior;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::UnitConfiguratorKBehavior,
              "KEL.Lib.Game.Unit.Engine.UnitConfiguratorKBehavior")
