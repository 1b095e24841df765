#pragma once
// EquipmentConfiguratorKBehavior: the engine side of an equipment configurator. Bound to one,
// it hands the configurator its equipment, part and modifier factories and follows it:
// - a new current equipment: the equipment model shown before goes back (inactive) under the
//   equipment factory's target parent; the new one's model, found by the equipment's id among
//   the views below that parent, is shown (active) at the camera's point of interest, and each
//   of its slot holders gives the equipment the slot's world position and the crafting camera
//   control the slot's camera;
// - a mounted part: its model, found by the part's id among the views below the part
//   factory's target parent, turns holographic and moves under the slot's holder, and a slot
//   description (from its template, placed on the screen at the holder or its override
//   object) receives "InitAndStart" with the part's name, "TYPE" and "DETAIL";
// - a removed part: the first part model below the holder goes back (inactive) under the part
//   factory's object and the slot description goes;
// - a confirmed part: the part model turns solid and the slot description goes.
// Every lookup that fails logs its error and leaves the scene as it was at that point.
//
// Scene objects, factories and views are kept as engine references. The list models of the
// scene data are kept but not handed on: whoever drives the configurator gives its models.

#include <memory>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/ICameraCraftingControl.h"
#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "data/resource/ResourceLinksListModel.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::game::crafting::engine {

class EquipmentConfiguratorKBehavior : public mvc::engine::KComponentKBehavior {
public:
    using Factory = resource::engine::AbstractResourceLinkHolderFactory;

    EquipmentConfiguratorKBehavior() = default;

    // The bound configurator; none while unbound.
    [[nodiscard]] const EquipmentConfiguratorPtr& Configurator() const noexcept {
        return m_configurator;
    }
    // The equipment shown and its model; none when nothing is shown.
    [[nodiscard]] const EquipmentPtr& CurrentEquipment() const noexcept {
        return m_currentEquipment;
    }
    [[nodiscard]] CraftingKBehavior* CurrentEquipmentBehavior() const noexcept {
        return m_currentEquipmentBehavior.Get();
    }
    // The slot description shown; none when there is none.
    [[nodiscard]] platform::SceneObject* SlotDescription() const noexcept {
        return m_slotDescription.Get();
    }

    // Scene values.
    void SetModels(resource::ResourceLinksListModelPtr a_equipmentModel,
                   resource::ResourceLinksListModelPtr a_partsModel,
                   resource::ResourceLinksListModelPtr a_modifierModel);
    void SetFactories(Factory* a_equipmentFactory, Factory* a_partFactory,
                      Factory* a_modifierFactory);
    void SetCameraPOI(platform::SceneObject* a_cameraPOI) { m_cameraPOI = a_cameraPOI; }
    // The crafting camera control: a behaviour implementing ICameraCraftingControl.
    void SetCameraCraftingControl(platform::Behavior* a_control) {
        m_cameraCraftingControl = a_control;
    }
    void SetSlotDescriptionTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_slotDescriptionTemplate = std::move(a_template);
    }
    void SetSlotDescriptionParent(platform::SceneObject* a_parent) {
        m_slotDescriptionParent = a_parent;
    }

    // Unbinds the configurator and forgets the equipment shown.
    void RemoveComponent() override;

protected:
    // The base binding; then the configurator gets the factories, the view follows its
    // "Equipment.Current", "Equipment.MountChangedSignal" and "Equipment.PartConfirmSignal",
    // and the equipment and part finders are made over the factories' target parents. A
    // component that is no EquipmentConfigurator is refused with an error.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void onCurrentChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onMountChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onPartConfirmed(const basic::BasicSignalParameterPtr& a_parameter);

    void showPart(const EquipmentStatSetPtr& a_part, SlotHolder& a_holder);
    void hidePart(const EquipmentStatSetPtr& a_removed, const SlotHolder& a_holder);
    void showSlotDescription(const SlotHolder& a_holder,
                             const mvc::engine::KComponentKBehavior& a_part);
    void destroySlotDescription();
    [[nodiscard]] IHoloMaterialSwitch* currentPart() const;

    resource::ResourceLinksListModelPtr m_equipmentModel;
    resource::ResourceLinksListModelPtr m_partsModel;
    resource::ResourceLinksListModelPtr m_modifierModel;
    platform::Ref<Factory> m_equipmentFactory;
    platform::Ref<Factory> m_partFactory;
    platform::Ref<Factory> m_modifierFactory;
    platform::Ref<platform::SceneObject> m_cameraPOI;
    platform::Ref<platform::Behavior> m_cameraCraftingControl;
    std::shared_ptr<const platform::Template> m_slotDescriptionTemplate;
    platform::Ref<platform::SceneObject> m_slotDescriptionParent;

    EquipmentConfiguratorPtr m_configurator;
    EquipmentPtr m_currentEquipment;
    platform::Ref<CraftingKBehavior> m_currentEquipmentBehavior;
    mvc::engine::ComponentKBehaviorFinderPtr m_equipmentFinder;
    mvc::engine::ComponentKBehaviorFinderPtr m_partFinder;
    platform::Ref<platform::SceneObject> m_slotDescription;
    platform::Ref<platform::Behavior> m_currentPart;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::EquipmentConfiguratorKBehavior,
              "KEL.Lib.Game.Crafting.Engine.EquipmentConfiguratorKBehavior")
