#pragma once
// NodeViewKBehavior: the street of a node (or of the piece between two connected nodes), in
// one of four states: "Unloaded" (from construction), "Loaded" (offered as a target),
// "Selected" (chosen) and "Deselected" (the offer ended). The state is the view's signalizing
// "State" property, so others follow it by connecting to "State". The street's renderers are
// switched through the MaterialSwitcher below the view: "Selected" and "Loaded" are the two
// materials given to the first Init, Deselect gives back the renderers' own materials.
//
// Without a material switcher (none found yet) the state still changes and no material does.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/basic/renderer/MaterialSwitcher.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"

namespace kel::game::map::engine {

class NodeViewKBehavior : public mvc::engine::KComponentKBehavior {
public:
    using MaterialPtr = basic::renderer::MaterialSwitcher::MaterialPtr;

    NodeViewKBehavior();

    // The class-wide type key "NodeViewKBehavior" (the tag of its errors).
    static const structure::Key& k_NodeViewKBehavior() {
        return structure::StaticKey<"NodeViewKBehavior">();
    }

    // Only while no material switcher is known: finds the one below the view (its own object
    // included), initialises it and adds the materials under "Selected" and "Loaded". Without
    // one it logs an error and the next Init looks again.
    void Init(MaterialPtr a_selectedMaterial, MaterialPtr a_loadedMaterial);
    // Material "Selected", state "Selected".
    void Select();
    // The renderers' own materials, state "Deselected".
    void Deselect();
    // Material "Loaded", state "Loaded".
    void Load();

    // The state key.
    [[nodiscard]] structure::Key State() const { return m_state->Value(); }
    // The switcher found by Init; none before.
    [[nodiscard]] basic::renderer::MaterialSwitcher* StreetMaterialSwitcher() const {
        return m_streetMaterialSwitcher.Get();
    }

private:
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_state;
    platform::Ref<basic::renderer::MaterialSwitcher> m_streetMaterialSwitcher;
};

}  // namespace kel::game::map::engine

KEL_TYPE_NAME(kel::game::map::engine::NodeViewKBehavior,
              "KEL.Lib.Game.Map.Engine.NodeViewKBehavior")
