/*
 * Remembers renderers with their materials so that a preview look can be put on and taken off.
 * Init has to run while the renderers wear their own materials, or the holo material is recorded
 * as the one to restore.
 */
#include "headquarters/crafting/MaterialSwitcher.h"

namespace vandrel::crafting {

void MaterialSwitcher::Init(const std::vector<platform::MeshRenderer*>& a_renderers) {
    m_meshMaterials.clear();
    for (platform::MeshRenderer* renderer : a_renderers) {
        if (renderer != nullptr) {
            m_meshMaterials.emplace_back(renderer, renderer->GetMaterial());
        }
    }
}

void MaterialSwitcher::SetHoloMaterial() {
    for (const auto& [renderer, own] : m_meshMaterials) {
        // A renderer that no longer resolves is skipped.
        if (platform::MeshRenderer* live = renderer.Get()) {
            live->SetMaterial(m_holoMaterial);
        }
    }
}

void MaterialSwitcher::SetDefaultMaterial() {
    for (const auto& [renderer, own] : m_meshMaterials) {
        if (platform::MeshRenderer* live = renderer.Get()) {
            live->SetMaterial(own);
        }
    }
}

}  // namespace vandrel::crafting
