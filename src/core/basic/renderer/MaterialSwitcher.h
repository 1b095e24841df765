#pragma once
// MaterialSwitcher: switches every recorded mesh renderer of a scene object between named
// materials and back to the materials they had when recorded (node views show selection
// states this way).

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"

namespace kel::basic::renderer {

class MaterialSwitcher : public platform::Behavior {
public:
    using MaterialPtr = std::shared_ptr<const platform::Material>;

    MaterialSwitcher() = default;

    // Records every mesh renderer of the object and its children, inactive ones included (a
    // part's model may switch its material before it is shown).
    void Init();
    // Forgets the recorded renderers, then records each given one with its current material.
    void Init(const std::vector<platform::MeshRenderer*>& a_renderers);
    // Registers a material under the key; false, with an error, when the key has one.
    bool AddMaterial(const structure::Key& a_key, MaterialPtr a_material);
    // The material under the key, or none.
    [[nodiscard]] MaterialPtr GetMaterial(const structure::Key& a_key) const;
    // Gives the material under the key to every recorded renderer; an unknown key does nothing.
    void SetMaterial(const structure::Key& a_key);
    // Gives every recorded renderer its recorded material back.
    void SetDefaultMaterial();

private:
    std::vector<std::pair<platform::Ref<platform::MeshRenderer>, MaterialPtr>>
        m_defaultMeshMaterials;
    std::unordered_map<structure::Key, MaterialPtr, structure::KeyHasher> m_materials;
};

}  // namespace kel::basic::renderer

KEL_TYPE_NAME(kel::basic::renderer::MaterialSwitcher, "KEL.Lib.Basic.Renderer.MaterialSwitcher")
