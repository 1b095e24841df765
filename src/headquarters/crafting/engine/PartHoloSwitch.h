#pragma once
// PartHoloSwitch: the holo look of a part model whose template brings no holo switch of its
// own (the game's equipment templates carry a plain crafting view). The crafting window's unit
// configurator view adds it to a part the first time the part is previewed (AddTo), beside the
// part's crafting view. It records the mesh renderers of the object and its descendants in the
// object's MaterialSwitcher (added when missing) when made; holo and solid then switch them as
// ArmatusCraftingKBehavior does. Without a holo material, or without renderers, both do
// nothing, so a part model drawn by shapes only shows as it is.

#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "core/basic/TypeName.h"
#include "headquarters/crafting/MaterialSwitcher.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::crafting::engine {

class PartHoloSwitch : public platform::Behavior,
                       public kel::game::crafting::engine::IHoloMaterialSwitch {
public:
    // The object's holo switch: the one it has, else a new PartHoloSwitch over its renderers.
    static platform::Behavior* AddTo(platform::SceneObject& a_object);

    void ActivateHoloMaterial() override;
    void ActivateSolidMaterial() override;

private:
    platform::Ref<MaterialSwitcher> m_materialSwitcher;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::PartHoloSwitch, "PartHoloSwitch")
