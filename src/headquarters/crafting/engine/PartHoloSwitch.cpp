/*
 * Gives an object a switch between holo and solid material, reusing a switch it already carries.
 * AddTo records the renderers in the object's MaterialSwitcher, and both overrides only forward to
 * that.
 */
#include "headquarters/crafting/engine/PartHoloSwitch.h"

#include <vector>

#include "platform/engine/MeshRenderer.h"

namespace vandrel::crafting::engine {

platform::Behavior* PartHoloSwitch::AddTo(platform::SceneObject& a_object) {
    for (platform::Behavior* behavior : a_object.GetBehaviors<platform::Behavior>()) {
        // The cast asks for the interface, not for PartHoloSwitch, so an ArmatusCraftingKBehavior
        // on the object is returned as it is, and a second call adds nothing.
        if (dynamic_cast<kel::game::crafting::engine::IHoloMaterialSwitch*>(behavior) != nullptr) {
            return behavior;
        }
    }
    MaterialSwitcher* switcher = a_object.GetBehavior<MaterialSwitcher>();
    if (switcher == nullptr) {
        switcher = a_object.AddBehavior<MaterialSwitcher>();
    }
    switcher->Init(a_object.GetBehaviorsInChildren<platform::MeshRenderer>(true));
    auto* made = a_object.AddBehavior<PartHoloSwitch>();
    made->m_materialSwitcher = switcher;
    return made;
}

void PartHoloSwitch::ActivateHoloMaterial() {
    MaterialSwitcher* switcher = m_materialSwitcher.Get();
    if (switcher != nullptr && switcher->HoloMaterial() != nullptr) {
        switcher->SetHoloMaterial();
    }
}

void PartHoloSwitch::ActivateSolidMaterial() {
    if (MaterialSwitcher* switcher = m_materialSwitcher.Get()) {
        switcher->SetDefaultMaterial();
    }
}

}  // namespace vandrel::crafting::engine
