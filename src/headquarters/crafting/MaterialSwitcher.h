#pragma once
// MaterialSwitcher: switches the mesh renderers of a part model between their own materials
// and the holo material, the translucent look of a part shown as a preview while it is being
// mounted. Init records each renderer with the material it has then; SetHoloMaterial gives
// every recorded renderer the holo material, SetDefaultMaterial its recorded material back.
// Without recorded renderers both do nothing. An engine behaviour on the part model's object;
// the holo material is set in the scene data.

#include <memory>
#include <utility>
#include <vector>

#include "core/basic/TypeName.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"

namespace vandrel::crafting {

class MaterialSwitcher : public platform::Behavior {
public:
    [[nodiscard]] const std::shared_ptr<const platform::Material>& HoloMaterial() const noexcept {
        return m_holoMaterial;
    }
    void SetHoloMaterialAsset(std::shared_ptr<const platform::Material> a_material) {
        m_holoMaterial = std::move(a_material);
    }

    // Forgets what was recorded and records each renderer with its current material.
    void Init(const std::vector<platform::MeshRenderer*>& a_renderers);
    void SetHoloMaterial();
    void SetDefaultMaterial();

private:
    std::shared_ptr<const platform::Material> m_holoMaterial;
    std::vector<std::pair<platform::Ref<platform::MeshRenderer>,
                          std::shared_ptr<const platform::Material>>>
        m_meshMaterials;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::MaterialSwitcher, "KEL.Game.Vandrel.Crafting.MaterialSwitcher")
