/*
 * Switches the renderers at and below this object between a holo and a default material, by way of
 * a MaterialSwitcher on the same object. The switcher is handed its renderers during binding, and
 * until that has succeeded both Activate methods do nothing.
 */
#include "headquarters/crafting/engine/ArmatusCraftingKBehavior.h"

#include <vector>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::crafting::engine {

bool ArmatusCraftingKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!CraftingKBehavior::initComponent(a_component)) {
        return false;
    }
    MaterialSwitcher* switcher = Object().GetBehavior<MaterialSwitcher>();
    const std::vector<platform::MeshRenderer*> renderers =
        Object().GetBehaviorsInChildren<platform::MeshRenderer>(true);
    if (switcher != nullptr && !renderers.empty()) {
        switcher->Init(renderers);
        m_materialSwitcher = switcher;
    } else {
        // Clears a switcher kept from an earlier binding. The failure is only logged: the
        // component still binds, without material changes.
        m_materialSwitcher = nullptr;
        kel::debug::Logger::Error(
            "ArmatusCraftingKBehavior",
            kel::Format("ArmatusCraftingKBehavior cant  init material switcher {0}",
                        Object().Name()));
    }
    return true;
}

void ArmatusCraftingKBehavior::ActivateHoloMaterial() {
    if (MaterialSwitcher* switcher = m_materialSwitcher.Get()) {
        switcher->SetHoloMaterial();
    }
}

void ArmatusCraftingKBehavior::ActivateSolidMaterial() {
    if (MaterialSwitcher* switcher = m_materialSwitcher.Get()) {
        switcher->SetDefaultMaterial();
    }
}

void ArmatusCraftingKBehavior::RemoveComponent() {
    CraftingKBehavior::RemoveComponent();
    // The switcher reference outlives the unbinding, so the default material can still be put back
    // here and a holo look does not stay on the object.
    ActivateSolidMaterial();
}

}  // namespace vandrel::crafting::engine
