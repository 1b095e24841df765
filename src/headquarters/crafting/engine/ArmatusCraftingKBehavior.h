#pragma once
// ArmatusCraftingKBehavior: the game's crafting view of a part or equipment model. Beside the
// crafting view's own work it switches the model between holo (a part just mounted as a
// preview) and solid (the slot confirmed) through the MaterialSwitcher of its object, over the
// mesh renderers of the object and its descendants, recorded when a component is bound. A
// model without renderers (or without a switcher) logs "ArmatusCraftingKBehavior cant  init
// material switcher {0}" ({0}: the object's name) and ignores holo and solid requests. Letting
// the component go makes the model solid again, so a model back in its pool is solid.

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "core/basic/TypeName.h"
#include "headquarters/crafting/MaterialSwitcher.h"
#include "platform/engine/Ref.h"

namespace vandrel::crafting::engine {

class ArmatusCraftingKBehavior : public kel::game::crafting::engine::CraftingKBehavior,
                                 public kel::game::crafting::engine::IHoloMaterialSwitch {
public:
    void ActivateHoloMaterial() override;
    void ActivateSolidMaterial() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<MaterialSwitcher> m_materialSwitcher;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::ArmatusCraftingKBehavior, "ArmatusCraftingKBehavior")
