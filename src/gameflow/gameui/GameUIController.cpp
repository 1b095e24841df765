/*
 * Runs the in-game UI as a state machine: buttons, cards and gestures come in, m_mode decides
 * which of them count, and accepted ones go out as commands to the active player's input. Init
 * connects the signals, StartGame opens the first turn and endGame closes the game for good.
 * Commands answer through signals: a spent action, a new selection or a new active player comes
 * back into the slots, possibly before the command returns. Commands therefore settle the mode
 * first or check afterwards that the turn is still theirs. A mode change undoes the old mode
 * before entering the new.
 */
#include "gameflow/gameui/GameUIController.h"

#include <string>
#include <utility>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "content/translation/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SentBy.h"
#include "core/basic/SlotDelegate.h"
#include "data/analytics/Tracker.h"
#include "gameflow/configuration/GameConfiguration.h"

namespace vandrel::gameui {

using kel::analytics::Tracker;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::game::input::IInputSystemPtr;
using kel::game::map::MapHelper;
using kel::structure::Key;

namespace {

// The reports of the selections and the commands played.
constexpr Tracker::Priority kVerbose = Tracker::Priority::Verbose;

const auto& Errors() {
    return translation::Keys::Game();
}

const Key& ActionKey() {
    return kel::game::crafting::Keys::Stat().Action;
}

// The key is composed once and kept in a static, since callers get a reference that must outlive
// the call.
const Key& ActionResetKey() {
    static const Key key =
        kel::game::crafting::Keys::Stat().Action + kel::basic::Keys::Signal().Reset;
    return key;
}

// A faction without a configuration counts as not human, so the commands are refused in its turn.
bool IsHuman(const kel::game::unit::FactionPtr& a_faction) {
    return a_faction != nullptr && a_faction->Configuration() != nullptr &&
           a_faction->Configuration()->PlayerType() ==
               kel::game::unit::Keys::Player().HumanPlayerType;
}

kel::basic::ISignalPublisher* PublisherOf(const IInputSystemPtr& a_input) {
    return dynamic_cast<kel::basic::ISignalPublisher*>(a_input.get());
}

// True when the input system sent the signal: a networked input system connects its
// subscribers to the input system it carries, which is then the sender.
bool SentBy(const BasicSignalParameterPtr& a_parameter, const IInputSystemPtr& a_input) {
    return a_parameter != nullptr &&
           kel::basic::IsSentBy(a_parameter->Sender(),
                                dynamic_cast<kel::basic::IKELObject*>(a_input.get()));
}

}  // namespace

GameUIController::GameUIController(std::shared_ptr<IGameHud> a_hud,
                                   std::shared_ptr<IBattleView> a_battle)
    : m_hud(std::move(a_hud)), m_battle(std::move(a_battle)) {
    (void)addSignal(kel::basic::Keys::Signal().Completed, m_gameCompletedSignal);
}

GameUIController::~GameUIController() = default;

const Key& GameUIController::RefusalMessage(GameUIMode a_mode) {
    // At rest nothing has been chosen to confirm; in a mode the action under way must be
    // finished or cancelled first.
    return a_mode == GameUIMode::CameraMovement ? Errors().ErrorNoTargetSelected
                                                : Errors().ErrorCantChangeUnit;
}

// Works once: a second call would connect the slots again and replace the ability controller, so
// it is ignored, as is a null round system. StartGame does nothing until this has run with one.
void GameUIController::Init(kel::game::map::Level* a_level,
                            const kel::game::input::RoundSystemPtr& a_roundSystem) {
    if (m_roundSystem != nullptr || a_roundSystem == nullptr) {
        return;
    }
    m_level = a_level;
    m_roundSystem = a_roundSystem;
    (void)m_roundSystem->Connect(this, kel::game::input::RoundSystem::kActivePlayer(),
                                 SlotDelegate(this, &GameUIController::onActivePlayerSlot));
    for (const auto& input : m_roundSystem->PlayerInputs()) {
        kel::basic::ISignalPublisher* publisher = PublisherOf(input);
        if (publisher == nullptr) {
            continue;
        }
        (void)publisher->Connect(this, ActionResetKey(),
                                 SlotDelegate(this, &GameUIController::onActionResetSlot));
        (void)publisher->Connect(this, ActionKey(),
                                 SlotDelegate(this, &GameUIController::onActionSlot));
        (void)publisher->Connect(this, kel::basic::Keys::Signal().Selected,
                                 SlotDelegate(this, &GameUIController::onSelectedSlot));
    }
    // Made before the changeMode below and before any turn, because turnChange and the leaving of
    // Ability mode use it unchecked.
    m_abilityController =
        kel::basic::KObject::Make<AbilityUIController>(m_roundSystem, m_hud, m_battle);
    (void)m_abilityController->ModeRequester()->Connect(
        this, GameUIModeRequester::kGameUIMode(),
        SlotDelegate(this, &GameUIController::onModeRequestSlot));
    if (const IInputSystemPtr input = activeInput(); input != nullptr) {
        m_battle->ShowNodeSlot(input->CurrentNodeSlot());
        m_hud->MiniMapSelectNode(input->CurrentNode());
    }
    changeMode(GameUIMode::CameraMovement);
}

// Hero deaths count only from here on. An input without a faction or hero gets no connection, so
// it has no death that could end the game.
void GameUIController::StartGame() {
    if (m_roundSystem == nullptr || m_started) {
        return;
    }
    m_started = true;
    m_hud->SetEnabled(true);
    for (const auto& input : m_roundSystem->PlayerInputs()) {
        const auto faction = input != nullptr ? input->Player() : nullptr;
        if (faction != nullptr && faction->Hero() != nullptr) {
            (void)faction->Hero()->Connect(this, kel::game::unit::Keys::States().Died,
                                           SlotDelegate(this, &GameUIController::onHeroDiedSlot));
        }
    }
    // Active player signals before the start were dropped by onActivePlayerSlot, so the first turn
    // is opened here.
    turnChange();
}

IInputSystemPtr GameUIController::activeInput() const {
    return m_roundSystem != nullptr ? m_roundSystem->ActivePlayerInput() : nullptr;
}

Key GameUIController::activeForward() const {
    const auto faction = m_roundSystem != nullptr ? m_roundSystem->ActivePlayer() : nullptr;
    return faction != nullptr && faction->Configuration() != nullptr
               ? faction->Configuration()->ForwardDirection()
               : Key();
}

bool GameUIController::activeIsHuman() const {
    return m_roundSystem != nullptr && IsHuman(m_roundSystem->ActivePlayer());
}

// True means the command must stop. A finished game or another player's turn is refused in
// silence, a wrong mode with a message: AttackButton pressed in Build mode flashes
// ErrorCantChangeUnit. False also proves that a round system and an active player exist, which
// callers rely on.
bool GameUIController::refuseUnless(GameUIMode a_offered, GameUIMode a_alsoOffered) {
    if (m_ended || !activeIsHuman()) {
        return true;  // nobody at this device plays now
    }
    if (m_mode == a_offered || m_mode == a_alsoOffered) {
        return false;
    }
    m_hud->Flash(RefusalMessage(m_mode));
    return true;
}

// Modes ------------------------------------------------------------------------------------

void GameUIController::changeMode(GameUIMode a_mode) {
    // cancelMode reads m_mode to know what to undo, so it must run before the new mode is stored.
    // The new mode is stored before enterMode, which may call cancelMode itself.
    cancelMode();
    m_mode = a_mode;
    enterMode(a_mode);
}

// Undoes what enterMode set up and leaves the controller at rest. A second call in a row finds
// CameraMovement and resets only the cancel count and the action text.
void GameUIController::cancelMode() {
    m_hud->SetCancelableAction(0);
    m_hud->SetActionText(ActionText(GameUIMode::CameraMovement));
    const IInputSystemPtr input = activeInput();
    const GameUIMode leaving = m_mode;
    // The mode is at rest before the views are told, so a call that comes back from them does not
    // see the mode being left.
    m_mode = GameUIMode::CameraMovement;
    switch (leaving) {
        case GameUIMode::UnitMovement:
            m_hud->FunctionBar(FunctionBarMode::Default);
            m_battle->CameraToNodeMode();
            m_battle->HideTargets();
            m_battle->ShowNodeSlot(input != nullptr ? input->CurrentNodeSlot() : nullptr);
            m_hud->MiniMapResetColors();
            break;
        case GameUIMode::Attack:
            m_hud->SelectUnit(input != nullptr ? input->CurrentActor() : nullptr);
            m_battle->HideWeapons();
            m_battle->ShowNodeSlot(input != nullptr ? input->CurrentNodeSlot() : nullptr);
            m_hud->FunctionBar(FunctionBarMode::Default);
            break;
        case GameUIMode::Ability:
            m_abilityController->Hide();
            m_abilityController->Deactivate();
            m_hud->FunctionBar(FunctionBarMode::Default);
            break;
        case GameUIMode::Build:
            m_hud->UnfocusBuildList();
            m_hud->ShowBuildList(false);
            m_hud->HideRadCost();
            m_hud->FunctionBar(FunctionBarMode::Default);
            break;
        case GameUIMode::LevelUp:
            m_hud->EnableLevelUpDrag(false);
            m_hud->HideRadCost();
            m_hud->HideLevelDiff();
            break;
        case GameUIMode::Non:
        case GameUIMode::CameraMovement:
            break;
    }
}

// Expects cancelMode to have run. Non is stored as CameraMovement, and Attack falls back to
// CameraMovement when no weapon can be shown, so callers read m_mode afterwards instead of
// assuming the mode they asked for.
void GameUIController::enterMode(GameUIMode a_mode) {
    if (a_mode == GameUIMode::CameraMovement || a_mode == GameUIMode::Non) {
        m_mode = GameUIMode::CameraMovement;
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    // Attack calls this only after the weapons are shown, so a failed attempt does not offer a
    // cancel.
    const auto mark = [this, a_mode] {
        m_hud->SetCancelableAction(1);
        m_hud->SetActionText(ActionText(a_mode));
    };
    switch (a_mode) {
        case GameUIMode::UnitMovement: {
            mark();
            Tracker::Request(kel::game::unit::Keys::States().Move);
            m_hud->FunctionBar(FunctionBarMode::MoveMode);
            m_battle->CameraToOverview(activeForward());
            const auto player = input != nullptr ? input->Player() : nullptr;
            const bool hero = player != nullptr && actor != nullptr && player->Hero() == actor;
            // No unit gives an area of 0. A unit implies an input, so CurrentAction needs no check
            // of its own.
            m_moveArea =
                actor != nullptr ? m_battle->LoadMoveArea(actor, input->CurrentAction(), hero) : 0;
            break;
        }
        case GameUIMode::Attack:
            Tracker::Request(kel::game::unit::Keys::States().Attack);
            if (m_battle->ShowWeapons(input)) {
                m_hud->ShowWeapon(m_battle->SelectedWeapon());
                mark();
                m_hud->FunctionBar(FunctionBarMode::TargetSelectionMode);
            } else {
                m_hud->Flash(Errors().ErrorNoTargetInRange);
                // m_mode is already Attack here, so this undoes it and the controller is at rest
                // again when changeMode returns.
                cancelMode();
            }
            break;
        case GameUIMode::Ability:
            mark();
            Tracker::Request(kel::game::unit::Keys::States().PerformAbility);
            m_hud->FunctionBar(FunctionBarMode::AbilityMode);
            m_hud->ShowBuildList(false);
            m_abilityController->Show();
            break;
        case GameUIMode::Build:
            mark();
            Tracker::Request(kel::game::unit::Keys::States().Build);
            m_hud->FunctionBar(FunctionBarMode::BuildMode);
            m_hud->ShowAbilityList(false);
            m_hud->ShowBuildList(true);
            break;
        case GameUIMode::LevelUp:
            mark();
            Tracker::Request(kel::game::unit::Keys::States().LevelUp);
            // The price shown is that of the next level, the same value LevelUpConfirmed will
            // test.
            if (actor != nullptr) {
                m_hud->ShowRadCost(actor->StatValueInLevel(
                    kel::game::crafting::Keys::Stat().RadCost, actor->Level() + 1));
            }
            m_hud->EnableLevelUpDrag(true);
            m_hud->ShowLevelDiff();
            break;
        case GameUIMode::Non:
        case GameUIMode::CameraMovement:
            break;
    }
}

// Commands ---------------------------------------------------------------------------------

void GameUIController::MoveButton() {
    // The first press enters the mode and shows the area, the second performs the chosen path;
    // both come through here.
    if (refuseUnless(GameUIMode::CameraMovement, GameUIMode::UnitMovement)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    if (actor == nullptr) {
        return;
    }
    if (!input->CanPerformAction(1)) {
        m_hud->Flash(Errors().ErrorNotEnoughActions);
        return;
    }
    if (m_mode == GameUIMode::UnitMovement) {
        const kel::game::map::Path* selected = m_battle->SelectedPath();
        if (selected == nullptr) {
            return;
        }
        const kel::game::map::Path path = *selected;  // the cancel lets go of the selection
        // Move can spend the last point and start the next turn, so the mode is left first;
        // changing it afterwards could disturb that turn.
        changeMode(GameUIMode::CameraMovement);
        Tracker::Perform(kel::game::unit::Keys::States().Move, path.Start()->Id(),
                         path.Target()->Id(), actor->Id(), kVerbose);
        input->Move(path);
        // The selection follows the unit only while the turn, the unit and at least one point
        // remain; otherwise onActionSlot or turnChange decides what is selected.
        if (activeInput() == input && input->CurrentActor() == actor &&
            input->CanPerformAction(1)) {
            input->JumpToNode(path.Target());
        }
        return;
    }
    changeMode(GameUIMode::UnitMovement);
    // enterMode has just filled m_moveArea. An area of 0 or 1 nodes leaves nowhere to go, so the
    // mode is cancelled and the message shown; with 2 it stays.
    if (m_mode == GameUIMode::UnitMovement && m_moveArea <= 1) {
        cancelMode();
        m_hud->Flash(Errors().ErrorMoveNodeNotAvailable);
    }
}

void GameUIController::AttackButton() {
    if (refuseUnless(GameUIMode::CameraMovement, GameUIMode::Attack)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    if (actor == nullptr) {
        return;
    }
    if (m_mode == GameUIMode::Attack) {
        const auto target = m_battle->SelectedTargetActor();
        if (target == nullptr) {
            m_hud->Flash(Errors().ErrorNoTargetSelected);
            return;
        }
        // Weapon and target are read before the attack, so the report below names them even if the
        // attack changes the selection.
        const auto weapon = m_battle->SelectedWeapon();
        input->Attack(weapon, target);
        Tracker::Perform(kel::game::unit::Keys::States().Attack, actor->Id(), target->Id(),
                         weapon != nullptr ? weapon->Id() : Key(), kVerbose);
        // The mode stays Attack here; onActionSlot cancels it once the points are used up.
        return;
    }
    if (input->CanPerformAction(1)) {
        changeMode(GameUIMode::Attack);
    } else {
        m_hud->Flash(Errors().ErrorNotEnoughActions);
    }
}

void GameUIController::AbilityButton() {
    if (refuseUnless(GameUIMode::CameraMovement)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    // Only 1 point is asked for here; CardPicked checks the real ActionCost of the chosen card.
    if (input != nullptr && input->CanPerformAction(1)) {
        changeMode(GameUIMode::Ability);
    } else {
        m_hud->Flash(Errors().ErrorNotEnoughActions);
    }
}

void GameUIController::BuildButton() {
    if (refuseUnless(GameUIMode::CameraMovement)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    kel::game::map::Node* node = input != nullptr ? input->CurrentNode() : nullptr;
    // Room is tested before points, so a player who lacks both is told about the node. A missing
    // input gives no node and ends here too.
    if (node == nullptr || !node->OneFree(input->CurrentNodeSlot())) {
        m_hud->Flash(Errors().ErrorBuildNodeNotFree);
        return;
    }
    if (input->CanPerformAction(1)) {
        changeMode(GameUIMode::Build);
    } else {
        m_hud->Flash(Errors().ErrorNotEnoughActions);
    }
}

void GameUIController::BuildCardChosen(const Key& a_configuration, std::int32_t a_radCost) {
    if (refuseUnless(GameUIMode::Build)) {
        return;
    }
    // The round system needs no check after refuseUnless has let the call through.
    const auto player = m_roundSystem->ActivePlayer();
    if (player == nullptr) {
        return;
    }
    if (player->RAD() < a_radCost) {
        m_hud->Flash(Errors().ErrorBuildRadNotSufficient);
        m_hud->UnfocusBuildList();
        return;
    }
    m_hud->ShowRadCost(a_radCost);
    m_hud->FocusBuildList(a_configuration);
}

void GameUIController::BuildCardConfirmed(const Key& a_configuration, std::int32_t a_radCost) {
    if (refuseUnless(GameUIMode::Build)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto player = m_roundSystem->ActivePlayer();
    if (input == nullptr || player == nullptr) {
        return;
    }
    // Choosing the card reserved no Rad, so the price is tested again before the build.
    if (player->RAD() < a_radCost) {
        m_hud->Flash(Errors().ErrorBuildRadNotSufficient);
        m_hud->UnfocusBuildList();
        return;
    }
    const auto actor = input->CurrentActor();
    kel::game::map::NodeSlot* slot = input->CurrentNodeSlot();
    Tracker::Perform(kel::game::unit::Keys::States().Build, actor != nullptr ? actor->Id() : Key(),
                     slot != nullptr ? slot->Id() : Key(), a_configuration, kVerbose);
    input->BuildUnit(a_configuration);
    // When the build has ended the turn or the game, the mode is no longer this player's to
    // change: turnChange has already reset it for the next one.
    if (!m_ended && activeInput() == input) {
        changeMode(GameUIMode::CameraMovement);
    }
}

void GameUIController::LevelUpButton() {
    if (refuseUnless(GameUIMode::CameraMovement)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    if (actor == nullptr) {
        return;
    }
    const std::int32_t maxLevel = kel::game::crafting::Constants::MaxLevel();
    // A unit at the highest level gets that message even when no points are left, as more points
    // would not help.
    if (input->CanPerformAction(1) && actor->Level() < maxLevel) {
        changeMode(GameUIMode::LevelUp);
    } else if (actor->Level() >= maxLevel) {
        m_hud->Flash(Errors().ErrorMaxLevelReached);
    } else {
        m_hud->Flash(Errors().ErrorNotEnoughActions);
    }
}

void GameUIController::LevelUpConfirmed() {
    if (refuseUnless(GameUIMode::LevelUp)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    const auto player = m_roundSystem->ActivePlayer();
    if (actor == nullptr || player == nullptr) {
        return;
    }
    // The price and the report both start from the old level: from level 2 the price is the
    // RadCost of level 3, and the report carries "2" and "3".
    const std::int32_t oldLevel = actor->Level();
    const std::int32_t cost =
        actor->StatValueInLevel(kel::game::crafting::Keys::Stat().RadCost, oldLevel + 1);
    if (player->RAD() < cost) {
        m_hud->Flash(Errors().ErrorLevelRadNotSufficient);
        return;
    }
    Tracker::Perform(kel::game::unit::Keys::States().LevelUp, Key(std::to_string(oldLevel)),
                     Key(std::to_string(oldLevel + 1)), actor->Id(), kVerbose);
    input->LevelUpUnit();
    if (!m_ended && activeInput() == input) {
        actorSelected();
        changeMode(GameUIMode::CameraMovement);
    }
}

void GameUIController::RadGain() {
    if (refuseUnless(GameUIMode::CameraMovement)) {
        return;
    }
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    const auto gain = actor != nullptr ? kel::game::crafting::StatHelper::IntProperty(
                                             *actor, kel::game::crafting::Keys::Stat().RadGain)
                                       : nullptr;
    if (gain == nullptr) {
        return;
    }
    const auto player = input->Player();
    // Reported before the gain is paid out: with 5 Rad and a gain of 3 the report carries "5" and
    // "3".
    Tracker::Perform(kel::game::unit::Keys::States().RadGenerate,
                     Key(std::to_string(player != nullptr ? player->RAD() : 0)),
                     Key(std::to_string(gain->Value())), actor->Id(), kVerbose);
    input->GenerateRad(gain->Value());
}

// Accepted in any mode, so it tests the end of the game and the player itself instead of calling
// refuseUnless.
void GameUIController::Skip() {
    if (m_ended || !activeIsHuman()) {
        return;
    }
    if (const IInputSystemPtr input = activeInput(); input != nullptr) {
        input->SkipAction();
    }
}

void GameUIController::Cancel() {
    if (m_ended) {
        return;
    }
    changeMode(GameUIMode::CameraMovement);
}

void GameUIController::Back() {
    if (!m_ended) {
        // Set before endGame emits Completed, so it already holds when the subscribers run.
        m_left = true;
        endGame(false);
    }
}

// Counts as a success for the mission. endGame ignores it when the game is already decided.
void GameUIController::OtherPlayerLeft() {
    endGame(true);
}

void GameUIController::TargetChanged() {
    if (m_ended) {
        return;
    }
    switch (m_mode) {
        case GameUIMode::UnitMovement:
            if (const kel::game::map::Path* path = m_battle->SelectedPath(); path != nullptr) {
                // Replaces the 1 that enterMode put there with the length of the path: a distance
                // of 3 shows 3.
                m_hud->SetCancelableAction(path->MoveDistance());
                m_hud->MiniMapPath(m_battle->MoveArea(), path);
            }
            break;
        case GameUIMode::Ability:
            if (m_battle->SelectedTargetActor() != nullptr) {
                m_hud->FunctionBar(FunctionBarMode::AbilityMode);
            }
            break;
        case GameUIMode::Attack:
            // The bar moves on from TargetSelectionMode, set by enterMode, only when a unit is
            // chosen.
            if (m_battle->SelectedTargetActor() != nullptr) {
                m_hud->FunctionBar(FunctionBarMode::AttackMode);
            }
            break;
        default:
            break;
    }
}

// Switches between two views: Overview goes back to the node, Node opens the overview with the
// units of all players as targets, and Single is left alone.
void GameUIController::MiniMapPressed() {
    if (m_ended || m_roundSystem == nullptr) {
        return;
    }
    switch (m_battle->Camera()) {
        case IBattleView::CameraView::Overview:
            m_battle->HideTargets();
            m_battle->CameraToNodeMode();
            break;
        case IBattleView::CameraView::Node: {
            std::vector<kel::game::unit::ActorPtr> units;
            for (const auto& input : m_roundSystem->PlayerInputs()) {
                const auto faction = input != nullptr ? input->Player() : nullptr;
                if (faction == nullptr) {
                    continue;
                }
                for (const auto& [id, unit] : faction->BuildUnits()) {
                    units.push_back(unit);
                }
            }
            m_battle->LoadOverviewTargets(units);
            m_battle->CameraToOverview(activeForward());
            break;
        }
        case IBattleView::CameraView::Single:
            break;
    }
}

void GameUIController::Swipe(const Key& a_direction) {
    const IInputSystemPtr input = activeInput();
    // The selection is the active player's: nobody at this device moves it in another's turn.
    if (m_ended || input == nullptr || !activeIsHuman()) {
        return;
    }
    // Two directions are in play: a_direction is the player's own and picks units within a node,
    // while mapDirection is turned by the player's forward and picks nodes on the map.
    const Key mapDirection = MapHelper::PlayerToMapDirection(activeForward(), a_direction);
    switch (m_mode) {
        case GameUIMode::CameraMovement: {
            if (!input->CanChangeUnit()) {
                return;
            }
            // The first choice that applies wins: in the overview the next node, else an occupied
            // slot within the node, else the first usable unit with no enemy in between, else the
            // next node.
            if (m_battle->Camera() == IBattleView::CameraView::Overview) {
                input->SelectNextNode(mapDirection);
                return;
            }
            if (MapHelper::NodeSlotOccupiedInDirection(input->CurrentNodeSlot(), a_direction,
                                                       true) != nullptr) {
                input->SelectNextUnit(a_direction);
                return;
            }
            const auto player = input->Player();
            if (const auto unit = MapHelper::FirstUsableUnitWithoutEnemiesInbetween(
                    input->CurrentNode(), mapDirection, player.get());
                unit != nullptr && unit->CurrentSlot() != nullptr) {
                input->JumpToNode(unit->CurrentSlot());
                return;
            }
            input->SelectNextNode(mapDirection);
            break;
        }
        case GameUIMode::UnitMovement:
        case GameUIMode::Attack:
            m_battle->ShowDirection(mapDirection);
            break;
        default:
            break;
    }
}

void GameUIController::DragStarted() {
    if (!m_ended) {
        m_battle->BeginNodeSlotTransition();
    }
}

// Previews with the camera and selects nothing. It looks first at an occupied slot in the node and
// then at the next node, as Swipe does, but leaves out the search for a farther usable unit.
void GameUIController::Drag(const Key& a_direction, float a_amount) {
    const IInputSystemPtr input = activeInput();
    if (m_ended || input == nullptr) {
        return;
    }
    kel::game::map::NodeSlot* target =
        MapHelper::NodeSlotOccupiedInDirection(input->CurrentNodeSlot(), a_direction, true);
    if (target == nullptr) {
        const Key mapDirection = MapHelper::PlayerToMapDirection(activeForward(), a_direction);
        kel::game::map::Node* next = MapHelper::FindNextNode(mapDirection, input->CurrentNode());
        // The next node counts only if it differs from the current one and has a slot, since
        // front() on an empty list is undefined. Without a target the drag has no effect.
        if (next != nullptr && next != input->CurrentNode() && !next->NodeSlots().empty()) {
            target = next->NodeSlots().front();
        }
    }
    if (target != nullptr) {
        m_battle->NodeSlotTransition(target, a_amount);
    }
}

void GameUIController::DragEnded() {
    if (!m_ended) {
        m_battle->ReturnNodeSlotTransition();
    }
}

// Turns and selection ----------------------------------------------------------------------

void GameUIController::turnChange() {
    if (m_ended) {
        return;
    }
    // The mode belongs to the turn that is over and is undone before anything of the new player is
    // shown.
    cancelMode();
    const IInputSystemPtr input = activeInput();
    const auto player = m_roundSystem->ActivePlayer();
    if (input == nullptr || player == nullptr) {
        return;
    }
    Tracker::Select(Key("Player"), player->Id(), kVerbose);
    if (IsHuman(player)) {
        m_hud->StartCountdown();
        m_battle->HideTargets();
        m_battle->CameraToNodeMode();
        m_hud->SelectHumanFaction(player);
        m_hud->MiniMapFaction(player);
        // The panels are filled from the current slot first; the jump below then brings the
        // selection to the unit's own slot.
        evaluateUnitSelection();
        if (m_level != nullptr) {
            m_level->TurnNodeSlotsForPlayer(player->Id());
        }
        if (const auto actor = input->CurrentActor();
            actor != nullptr && actor->CurrentSlot() != nullptr) {
            input->JumpToNode(actor->CurrentSlot());
        }
    } else {
        // The other side's turn is watched from its own forward direction, with cards, countdown
        // and selection put away.
        m_abilityController->Hide();
        m_hud->HideCountdown();
        m_battle->CameraToOverview(activeForward());
        m_hud->SelectEnemyFaction(player);
        nothingSelected();
    }
    changeMode(GameUIMode::CameraMovement);
}

// Fills the panels from what stands on the current slot. An empty slot or a unit the active player
// does not own counts as no selection, even though something may be standing there.
void GameUIController::evaluateUnitSelection() {
    const IInputSystemPtr input = activeInput();
    const auto player = m_roundSystem->ActivePlayer();
    kel::game::map::NodeSlot* slot = input != nullptr ? input->CurrentNodeSlot() : nullptr;
    const auto occupant = slot != nullptr ? slot->Actor() : nullptr;
    if (occupant != nullptr && player != nullptr && player->OwnsUnit(occupant.get())) {
        m_hud->ShowNodeUnits(slot);
        actorSelected();
        Tracker::Select(Key("Unit"), occupant->Id(), kVerbose);
        return;
    }
    m_hud->ShowNodeUnits(nullptr);
    nothingSelected();
    Tracker::Select(Key("NodeSlot"), slot != nullptr ? slot->Id() : Key(), kVerbose);
}

// Shows the unit the active input holds, also after a level-up to refresh it; without a unit it
// falls back to nothingSelected.
void GameUIController::actorSelected() {
    const IInputSystemPtr input = activeInput();
    const auto actor = input != nullptr ? input->CurrentActor() : nullptr;
    if (actor == nullptr) {
        nothingSelected();
        return;
    }
    const auto player = input->Player();
    if (player != nullptr && player->Hero() == actor) {
        m_hud->FunctionBar(FunctionBarMode::HeroMode);
        if (const auto gain = kel::game::crafting::StatHelper::IntProperty(
                *actor, kel::game::crafting::Keys::Stat().RadGain);
            gain != nullptr) {
            m_hud->ShowRadGenerate(gain->Value());
        }
    } else {
        m_hud->HideRadAll();
        m_hud->FunctionBar(FunctionBarMode::UnitMode);
    }
    m_hud->SelectUnit(actor);
    m_hud->FunctionBar(FunctionBarMode::Default);  // shows the bar as the unit allows
    m_hud->ShowActionBar(true);
    // The maximum comes from the unit and the remaining count from the input; onActionResetSlot
    // later compares against this maximum.
    m_hud->SetMaxActionCount(actor->Action());
    m_hud->SetRemainingActionCount(input->CurrentAction());
}

void GameUIController::nothingSelected() {
    m_hud->ShowBuildList(false);
    m_hud->ShowAbilityList(false);
    m_hud->HideRadAll();
    m_hud->SelectUnit(nullptr);
    m_hud->FunctionBar(FunctionBarMode::Hide);
    m_hud->ShowActionBar(false);
}

// The end ----------------------------------------------------------------------------------

missionsystem::AbstractMissionPtr GameUIController::mission() const {
    // Null without a level, with a configuration of another type or with no mission set; endGame
    // then decides nothing but still shows the end and emits Completed.
    if (m_level == nullptr) {
        return nullptr;
    }
    const auto configuration =
        std::dynamic_pointer_cast<const configuration::GameConfiguration>(m_level->Configuration());
    return configuration != nullptr ? configuration->Mission() : nullptr;
}

void GameUIController::endGame(bool a_succeeded) {
    if (m_ended) {
        return;
    }
    // Set first, so a call that comes back while the mission or the hud is told finds the game
    // ended: the first outcome stands and Completed is emitted once.
    m_ended = true;
    const missionsystem::AbstractMissionPtr decided = mission();
    // The mission is decided before ShowEnd receives it, so the hud can read the outcome from it.
    if (decided != nullptr) {
        if (a_succeeded) {
            decided->Succeed();
        } else {
            decided->Fail();
        }
    }
    m_hud->SetEnabled(false);
    m_hud->ShowEnd(decided);
    m_gameCompletedSignal.Emit();
}

// Slots ------------------------------------------------------------------------------------

void GameUIController::onActivePlayerSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_started) {
        turnChange();
    }
}

void GameUIController::onSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    const IInputSystemPtr input = activeInput();
    if (m_ended || input == nullptr || !SentBy(a_parameter, input)) {
        return;
    }
    // Camera and mini map follow the selection of whichever player is active, so the other side's
    // turn can be watched; the panels are filled for a human only.
    m_battle->ShowNodeSlot(input->CurrentNodeSlot());
    m_hud->MiniMapSelectNode(input->CurrentNode());
    if (activeIsHuman()) {
        evaluateUnitSelection();
    } else {
        nothingSelected();
    }
}

void GameUIController::onActionResetSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    const IInputSystemPtr input = activeInput();
    if (m_ended || input == nullptr) {
        return;
    }
    // A count above the displayed maximum is left out: with a maximum of 2 a current value of 3
    // changes nothing here, and actorSelected sets both numbers anew.
    if (input->CurrentAction() <= m_hud->MaxActionCount()) {
        m_hud->SetRemainingActionCount(input->CurrentAction());
    }
}

void GameUIController::onActionSlot(const BasicSignalParameterPtr& a_parameter) {
    // The display is updated in any player's turn; the rest is for a human whose points are used
    // up.
    onActionResetSlot(a_parameter);
    const IInputSystemPtr input = activeInput();
    if (m_ended || input == nullptr || !activeIsHuman() || input->CurrentAction() > 0) {
        return;
    }
    // With no points left the mode has nothing to perform, so it is undone and the selection moves
    // to the closest usable unit. When there is none the selection stays.
    cancelMode();
    const auto player = input->Player();
    if (const auto next = MapHelper::ClosestUsableUnit(input->CurrentNode(), player.get(), nullptr);
        next != nullptr && next->CurrentSlot() != nullptr) {
        input->JumpToNode(next->CurrentSlot());
    }
}

void GameUIController::onHeroDiedSlot(const BasicSignalParameterPtr& a_parameter) {
    if (m_ended || a_parameter == nullptr) {
        return;
    }
    // The dead unit is matched by address with the players' heroes. Losing a human's hero is a
    // failure, losing another's a success; a sender that is no unit matches nothing.
    const auto* hero = dynamic_cast<const kel::game::unit::Actor*>(a_parameter->Sender());
    for (const auto& input : m_roundSystem->PlayerInputs()) {
        const auto faction = input != nullptr ? input->Player() : nullptr;
        if (hero != nullptr && faction != nullptr && faction->Hero().get() == hero) {
            endGame(!IsHuman(faction));
            return;
        }
    }
}

void GameUIController::onModeRequestSlot(const BasicSignalParameterPtr& a_parameter) {
    // A parameter of another type is ignored. A confirmed ability leaves Ability mode this way, by
    // asking for CameraMovement.
    const auto* request =
        dynamic_cast<const GameUIModeChangeRequestSignalParamter*>(a_parameter.get());
    if (request != nullptr && !m_ended) {
        changeMode(request->RequestedMode);
    }
}

}  // namespace vandrel::gameui
