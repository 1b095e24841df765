/*
 * Remembers each renderer with the material it had at Init, and applies registered materials to
 * all of them by key. Init has to come before a switch, since both setters walk only the recorded
 * list. The registered materials are kept apart from that list and survive another Init.
 */
#include "core/basic/renderer/MaterialSwitcher.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::basic::renderer {

void MaterialSwitcher::Init() {
    Init(Object().GetBehaviorsInChildren<platform::MeshRenderer>(true));
}

void MaterialSwitcher::Init(const std::vector<platform::MeshRenderer*>& a_renderers) {
    // Calling this while a switched material is showing records that one as the default.
    m_defaultMeshMaterials.clear();
    for (platform::MeshRenderer* renderer : a_renderers) {
        if (renderer != nullptr) {
            m_defaultMeshMaterials.emplace_back(renderer, renderer->GetMaterial());
        }
    }
}

bool MaterialSwitcher::AddMaterial(const structure::Key& a_key, MaterialPtr a_material) {
    // A taken key keeps its first material. A null material also takes the key, and GetMaterial
    // then answers as for an unknown key.
    if (!m_materials.try_emplace(a_key, std::move(a_material)).second) {
        debug::Logger::Error("MaterialSwitcher",
                             Format("Material {0} is already registered", a_key));
        return false;
    }
    return true;
}

MaterialSwitcher::MaterialPtr MaterialSwitcher::GetMaterial(const structure::Key& a_key) const {
    const auto found = m_materials.find(a_key);
    return found != m_materials.end() ? found->second : nullptr;
}

void MaterialSwitcher::SetMaterial(const structure::Key& a_key) {
    const auto found = m_materials.find(a_key);
    if (found == m_materials.end()) {
        return;
    }
    for (const auto& [renderer, material] : m_defaultMeshMaterials) {
        // Renderers destroyed since Init give null here and are skipped.
        if (platform::MeshRenderer* alive = renderer.Get()) {
            alive->SetMaterial(found->second);
        }
    }
}

void MaterialSwitcher::SetDefaultMaterial() {
    for (const auto& [renderer, material] : m_defaultMeshMaterials) {
        if (platform::MeshRenderer* alive = renderer.Get()) {
            alive->SetMaterial(material);
        }
    }
}

}  // namespace kel::basic::renderer
