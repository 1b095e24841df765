/*
 * Shows the state of a map street by material and publishes it as a property. Select, Deselect and
 * Load each switch the material first and then write the state key. The state works from
 * construction on, while the materials need a successful Init.
 */
#include "battlefield/game/map/engine/NodeViewKBehavior.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map::engine {

namespace {

const basic::Keys::SignalKeys& States() {
    return basic::Keys::Signal();
}

}  // namespace

NodeViewKBehavior::NodeViewKBehavior()
    : m_state(std::make_shared<basic::SignalizingProperty<structure::Key>>(
          basic::Keys::Command().State, States().Unloaded, this)) {
    AddProperty(m_state);
}

void NodeViewKBehavior::Init(MaterialPtr a_selectedMaterial, MaterialPtr a_loadedMaterial) {
    // A repeated call after success keeps the first pair of materials and ignores the new ones.
    if (m_streetMaterialSwitcher.Get() != nullptr) {
        return;
    }
    auto* switcher = Object().GetBehaviorInChildren<basic::renderer::MaterialSwitcher>();
    if (switcher == nullptr) {
        debug::Logger::Error(
            k_NodeViewKBehavior(),
            Format("NodeViewKBehavior {0} has no MaterialSwitcher below it", Object().Name()));
        return;
    }
    m_streetMaterialSwitcher = switcher;
    switcher->Init();
    (void)switcher->AddMaterial(States().Selected, std::move(a_selectedMaterial));
    (void)switcher->AddMaterial(States().Loaded, std::move(a_loadedMaterial));
}

void NodeViewKBehavior::Select() {
    if (auto* switcher = m_streetMaterialSwitcher.Get()) {
        switcher->SetMaterial(States().Selected);
    }
    // Written last, so whoever reacts to the state change finds the material already switched.
    m_state->SetValue(States().Selected);
}

void NodeViewKBehavior::Deselect() {
    if (auto* switcher = m_streetMaterialSwitcher.Get()) {
        switcher->SetDefaultMaterial();
    }
    // Ending an offer leads to "Deselected"; none of these three methods goes back to "Unloaded".
    m_state->SetValue(States().Deselected);
}

void NodeViewKBehavior::Load() {
    if (auto* switcher = m_streetMaterialSwitcher.Get()) {
        switcher->SetMaterial(States().Loaded);
    }
    m_state->SetValue(States().Loaded);
}

}  // namespace kel::game::map::engine
