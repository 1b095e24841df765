/*
 * Keeps a selected unit and a weapon index, and turns them into targets, a camera mode and the
 * values of a bindable proxy. Load must succeed first, as it sets the controller and index that
 * Show reads; Show then remembers its input system weakly, and ShowNextWeapon moves the index and
 * calls Show again with it. The proxy's name and range change at the end of a successful Show, so
 * a failed one leaves the previous weapon's values.
 */
#include "battlefield/game/unit/WeaponSelectionSystem.h"

#include <utility>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"

namespace kel::game::unit {

using structure::Key;

WeaponSelectionSystem::WeaponSelectionSystem(
    map::engine::CameraModeSystem* a_cameraSystem,
    std::shared_ptr<target::TargetSelectionSystem> a_targetSelection)
    : m_targetSelection(std::move(a_targetSelection)), m_cameraSystem(a_cameraSystem) {
    const crafting::Keys::StatKeys& stat = crafting::Keys::Stat();
    m_weaponProxy = basic::KObject::Make<LevelBasedStatConverter>(
        std::vector<Key>{stat.Damage}, crafting::Constants::MaxLevel(), true);
    // The properties are constructed with a pointer to the proxy, so it has to exist before them.
    // They start with a null name and zeros until Load and Show fill them.
    auto* proxy = m_weaponProxy.get();
    m_weaponName = std::make_shared<basic::SignalizingProperty<Key>>(stat.Name, Key::Null(), proxy);
    m_range = std::make_shared<basic::SignalizingProperty<std::int32_t>>(stat.Range, 0, proxy);
    m_level = std::make_shared<basic::SignalizingProperty<std::int32_t>>(stat.Level, 0, proxy);
    m_type = std::make_shared<basic::SignalizingProperty<Key>>(
        crafting::Keys::Type().UnitType, crafting::Keys::Type().Weapon, proxy);
    (void)m_weaponProxy->AddProperty(m_weaponName);
    (void)m_weaponProxy->AddProperty(m_range);
    (void)m_weaponProxy->AddProperty(m_level);
    (void)m_weaponProxy->AddProperty(m_type);
}

engine::ActorController* WeaponSelectionSystem::SelectedActorController() const {
    return m_selectedActorController.Get();
}

std::shared_ptr<Actor> WeaponSelectionSystem::selectedActor() const {
    const engine::ActorController* controller = m_selectedActorController.Get();
    return controller != nullptr ? controller->Actor() : nullptr;
}

crafting::WeaponPtr WeaponSelectionSystem::SelectedWeapon() const {
    const std::shared_ptr<Actor> actor = selectedActor();
    // The index is checked on each call, because it is stored apart from the weapon list. With two
    // weapons an index of 2 gives none.
    if (actor == nullptr || m_weaponIndex < 0 ||
        static_cast<std::size_t>(m_weaponIndex) >= actor->Weapons().size()) {
        return nullptr;
    }
    return actor->Weapons()[static_cast<std::size_t>(m_weaponIndex)];
}

void WeaponSelectionSystem::Load(engine::ActorController* a_controller) {
    const std::shared_ptr<Actor> actor = a_controller != nullptr ? a_controller->Actor() : nullptr;
    if (actor == nullptr || actor->Weapons().empty()) {
        debug::Logger::Error(k_WeaponSelectionSystem(),
                             Format("WeaponSelectionSystem cannot find weapons on actor {0}",
                                    actor != nullptr ? actor->Id() : Key::Null()));
        return;
    }
    // Reached after all checks, so a failed Load keeps the earlier selection. Nothing is shown
    // until Show is called.
    m_selectedActorController = a_controller;
    m_level->SetValue(actor->Level());
    m_weaponIndex = 0;
}

bool WeaponSelectionSystem::Show(const std::shared_ptr<IInputSystem>& a_input) {
    const std::shared_ptr<Actor> selected = selectedActor();
    const crafting::WeaponPtr weapon = SelectedWeapon();
    const std::shared_ptr<Actor> current = a_input != nullptr ? a_input->CurrentActor() : nullptr;
    // Returning here leaves targets shown earlier in place, unlike a failure further down, which
    // comes after they were hidden. A weapon also proves that selected isn't null, so its level
    // can be read below.
    if (weapon == nullptr || current == nullptr) {
        return false;
    }
    if (m_targetSelection != nullptr) {
        m_targetSelection->Hide();
    }
    // The filter must know the current unit before the target search below uses it.
    m_enemyTargetFilter.Init(current);
    if (m_targetSelection == nullptr ||
        !m_targetSelection->LoadUnitTargetsOnLane(current, weapon->Range(), &m_enemyTargetFilter)) {
        return false;
    }
    m_currentInputSystem = a_input;
    const FactionPtr player = a_input->Player();
    m_currentDirection = player != nullptr && player->Configuration() != nullptr
                             ? player->Configuration()->ForwardDirection()
                             : Key();
    if (map::engine::CameraModeSystem* camera = m_cameraSystem.Get()) {
        camera->OverviewCameraMode(m_currentDirection);
    }
    // The level is set first so that it is in place when Convert takes over the weapon.
    m_weaponProxy->OverrideLevel(selected->Level());
    m_weaponProxy->Convert(weapon);
    m_range->SetValue(weapon->Range());
    m_weaponName->SetValue(weapon->Name());
    return true;
}

bool WeaponSelectionSystem::ShowNextWeapon() {
    const std::shared_ptr<Actor> actor = selectedActor();
    if (actor == nullptr || actor->Weapons().empty()) {
        return false;
    }
    // The check for an empty list above keeps this from dividing by zero. With three weapons index
    // 2 becomes (2 + 1) % 3 = 0. The index moves even if Show then fails, for instance because the
    // input system is gone.
    m_weaponIndex = (m_weaponIndex + 1) % static_cast<std::int32_t>(actor->Weapons().size());
    return Show(m_currentInputSystem.lock());
}

// The selection, the index and the input system are kept, so ShowNextWeapon still works
// afterwards.
void WeaponSelectionSystem::Hide() {
    if (m_targetSelection != nullptr) {
        m_targetSelection->Hide();
    }
    if (map::engine::CameraModeSystem* camera = m_cameraSystem.Get()) {
        camera->NodeCameraMode();
    }
}

}  // namespace kel::game::unit
