/*
 * Builds the HUD's elements once, in the constructor, and afterwards pushes the chosen faction or
 * unit into them. The selected unit is kept because the level preview reads it later:
 * ShowLevelDiff does nothing until SelectUnit has stored one. The preview lives in the level
 * converter and the stat frame's bonus panel, which are cleared together.
 */
#include "gameflow/hud/GameWindow.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/StatHelper.h"
#include "content/crafting/Constants.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/structure/StaticKey.h"

namespace vandrel::hud {

using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

std::vector<Key> LevelStats() {
    return {StaticKey<"Armor">(), StaticKey<"Damage">(), StaticKey<"RadGain">(),
            StaticKey<"RadCost">()};
}

}  // namespace

GameWindow::GameWindow(kel::game::input::RoundSystemPtr a_roundSystem,
                       kel::game::map::engine::CameraModeSystem* a_cameraSystem,
                       kel::game::unit::WeaponSelectionSystem* a_weaponSelection,
                       std::shared_ptr<kel::game::target::TargetSelectionSystem> a_targetSelection,
                       kel::resource::IResourceManagerPtr a_unitSpriteManager)
    : Frame(StaticKey<"GameWindow">()),
      m_roundSystem(std::move(a_roundSystem)),
      m_cameraSystem(a_cameraSystem),
      m_weaponSelection(a_weaponSelection),
      m_targetSelection(std::move(a_targetSelection)) {
    m_backButton = KObject::Make<kel::ui::Button>(StaticKey<"BackButton">());
    m_statFrame =
        KObject::Make<vandrel::ui::viewmodel::StatFrame>(StaticKey<"GameWindowStatFrame">());
    m_levelConverter = KObject::Make<kel::game::unit::LevelBasedStatConverter>(
        LevelStats(), vandrel::crafting::Constants::MaxLevel, true);
    m_actionBar =
        KObject::Make<vandrel::ui::control::ActionBarFrame>(StaticKey<"ActionBarFrame">());
    m_radViewFrame = KObject::Make<vandrel::ui::RadViewFrame>(StaticKey<"RadViewFrame">());
    m_buttonFunctionBar = KObject::Make<hud::ButtonFunctionBar>(StaticKey<"ButtonFunctionBar">());
    // The sprite manager is moved on to the list here, so the parameter must not be used further
    // down.
    m_buildUnitFrame = KObject::Make<vandrel::unit::BuildUnitListFrame>(
        StaticKey<"UnitBuildList">(), std::move(a_unitSpriteManager));
    // The build cards show only in the build mode: until then they would hide the field.
    m_buildUnitFrame->Hide();
    m_levelUpButton = KObject::Make<kel::ui::Button>(StaticKey<"LevelUpButton">());
    m_levelUpPerformButton =
        KObject::Make<kel::ui::controls::DragButtonControl>(StaticKey<"LevelUpPerformButton">());
    m_playerNameLabel = KObject::Make<kel::ui::Label>(StaticKey<"PlayerNameLabel">());
    // Reads the member, as a_roundSystem was already moved from in the initialiser list. Without a
    // round system the countdown is made with 0 seconds.
    const float roundTime = m_roundSystem != nullptr ? m_roundSystem->RoundTime() : 0.0F;
    m_roundTimeLeftLabel = KObject::Make<kel::ui::controls::CountdownLabel>(
        StaticKey<"RoundTimeLeftLabel">(), 1.0F, roundTime);
    m_nodeUnitList = KObject::Make<vandrel::ui::control::NodeUnitList>(
        StaticKey<"NodeUnitList">(),
        vandrel::ui::UIResourceController::Instance().Icon(vandrel::ui::Keys::Resources().UIEmpty));
}

void GameWindow::showPlayerName(const kel::game::unit::FactionPtr& a_faction) {
    // Without a faction the label gets an empty text, so the previous name does not stay on
    // screen.
    m_playerNameLabel->SetText(a_faction != nullptr ? a_faction->Id().FullPath() : std::string());
}

void GameWindow::SelectHumanFaction(const kel::game::unit::FactionPtr& a_faction) {
    m_player = a_faction;
    m_buildUnitFrame->Load(a_faction);
    // Undoes the Hide of an earlier SelectEnemyFaction.
    m_radViewFrame->Show();
    m_radViewFrame->Load(a_faction);
    showPlayerName(a_faction);
}

void GameWindow::SelectEnemyFaction(const kel::game::unit::FactionPtr& a_faction) {
    // The build list is not reloaded here, so it keeps the cards of the faction last given to
    // SelectHumanFaction.
    m_player = a_faction;
    m_radViewFrame->Hide();
    showPlayerName(a_faction);
}

void GameWindow::SelectUnit(const kel::game::unit::ActorPtr& a_actor) {
    // Stored even when null, which is what makes ShowLevelDiff return early after a deselection.
    m_selectedActor = a_actor;
    if (a_actor != nullptr) {
        m_statFrame->Load(a_actor);
        return;
    }
    m_statFrame->Unload();
    // A level preview may still be showing for the unit just dropped, so it is cleared as in
    // HideLevelDiff.
    m_levelConverter->RemoveActor();
    m_statFrame->UnloadBonus();
}

void GameWindow::ShowLevelDiff() {
    if (m_selectedActor == nullptr ||
        m_selectedActor->Level() > vandrel::crafting::Constants::MaxLevel) {
        return;
    }
    // The level is overridden before Convert so that the conversion is for the next level: a unit
    // at level 3 is converted as level 4. If its Armor rose from 10 to 12, the bonus panel would
    // get 2; the predicate keeps only differences above zero.
    m_levelConverter->OverrideLevel(m_selectedActor->Level() + 1);
    m_levelConverter->Convert(m_selectedActor);
    const auto difference = kel::game::crafting::StatHelper::IntDiff(
        *m_levelConverter, *m_selectedActor, [](std::int32_t a_value) { return a_value > 0; });
    m_statFrame->LoadBonus(difference);
}

void GameWindow::HideLevelDiff() {
    // The selected unit stays stored, so ShowLevelDiff can bring the preview back without another
    // SelectUnit.
    m_levelConverter->RemoveActor();
    m_statFrame->UnloadBonus();
}

void GameWindow::SetAbilityUIController(
    std::shared_ptr<KObject> a_controller,
    std::shared_ptr<vandrel::capability::PerformAbilityListFrame> a_abilityList) {
    // Both pointers are shared and replaced together, so passing null drops the window's hold on
    // them. That matters because the ability mode holds the HUD, and a window keeping it would
    // keep the HUD alive.
    m_abilityUIController = std::move(a_controller);
    m_abilityListFrame = std::move(a_abilityList);
}

}  // namespace vandrel::hud
