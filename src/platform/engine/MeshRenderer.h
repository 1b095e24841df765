#pragma once
// MeshRenderer: shows its object's mesh with a material (headless: only the material
// is kept).

#include <memory>
#include <utility>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"

namespace platform {

class MeshRenderer final : public Behavior {
public:
    [[nodiscard]] const std::shared_ptr<const Material>& GetMaterial() const noexcept {
        return m_material;
    }
    void SetMaterial(std::shared_ptr<const Material> a_material) {
        m_material = std::move(a_material);
    }

private:
    std::shared_ptr<const Material> m_material;
};

}  // namespace platform
