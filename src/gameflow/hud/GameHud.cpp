/*
 * Connects the in-game window and the UI controller in both directions. Bind subscribes to the
 * buttons, card lists, mini map and touch recognizer and turns their signals into controller
 * commands; in return the controller's orders arrive through the Show, Select and MiniMap methods
 * and are passed to the window's frames, the ability list or the mini map. The controller is held
 * weakly and looked up when a signal arrives, so a signal without one is dropped. SetEnabled puts
 * the window into its view, Release and ShowEnd take it out, and m_viewBound records whether it is
 * there.
 */
#include "gameflow/hud/GameHud.h"

#include <string>
#include <utility>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "ui/game/ui/UIMessageSystem.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"

namespace vandrel::hud {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::structure::Key;

namespace {

// Plain buttons report Released, a key of the UI input signals. Confirmed and Selected below come
// from the basic signals and are used for the drag buttons and the card lists.
const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

const Key& Confirmed() {
    return kel::basic::Keys::Signal().Confirmed;
}

const Key& Selected() {
    return kel::basic::Keys::Signal().Selected;
}

void Shown(kel::mvc::KComponent& a_component, bool a_shown) {
    a_component.SetObjectEnabled(a_shown);
}

}  // namespace

GameHud::GameHud(GameWindowPtr a_window)
    : m_window(std::move(a_window)),
      m_abilityList(
          KObject::Make<vandrel::capability::PerformAbilityListFrame>(Key("PerformAbilityList"))) {
    // The list starts hidden and is kept here, because it reaches the window only once an ability
    // controller exists; see handOverAbilityList.
    m_abilityList->SetObjectEnabled(false);
}

// May be called before or after Bind. Before it, only the pointer is stored and Bind connects the
// button; after it, the button is connected here.
void GameHud::AttachMiniMap(minimap::engine::MiniMapKBehavior* a_miniMap) {
    m_miniMap = a_miniMap;
    // A newly attached map has a button of its own that is not connected yet, so the flag starts
    // over.
    m_miniMapBound = false;
    if (m_bound && a_miniMap != nullptr && a_miniMap->SelectButton() != nullptr) {
        forward(*a_miniMap->SelectButton(), Released(), &gameui::GameUIController::MiniMapPressed);
        m_miniMapBound = true;
    }
}

// Connects a signal to a controller command that takes no arguments; the signal's parameter is
// dropped. Signals whose content matters, such as drags and card choices, are connected
// separately.
void GameHud::forward(kel::basic::ISignalPublisher& a_publisher, const Key& a_signal,
                      void (gameui::GameUIController::*a_command)()) {
    (void)a_publisher.Connect(
        this, a_signal,
        SlotDelegate(SlotGuard(this), [this, a_command](const BasicSignalParameterPtr&) {
            // Locking keeps the controller alive while the command runs, and a controller that has
            // ended makes the signal a no-op.
            if (const auto controller = m_controller.lock()) {
                ((*controller).*a_command)();
            }
        }));
}

void GameHud::Bind(const gameui::GameUIControllerPtr& a_controller) {
    // Only the first controller is taken. A second call would connect every button again and run
    // each command twice per press, so it returns early, as does a call with none.
    if (m_bound || a_controller == nullptr) {
        return;
    }
    m_bound = true;
    m_controller = a_controller;
    using C = gameui::GameUIController;
    GameWindow& window = *m_window;
    forward(*window.BackButton(), Released(), &C::Back);
    const auto& bar = *window.ButtonFunctionBar();
    forward(*bar.BuildUnitButton(), Released(), &C::BuildButton);
    forward(*bar.AbilityButton(), Released(), &C::AbilityButton);
    forward(*bar.MoveButton(), Released(), &C::MoveButton);
    forward(*bar.AttackButton(), Released(), &C::AttackButton);
    forward(*window.ActionBar()->CancelButton(), Released(), &C::Cancel);
    forward(*window.ActionBar()->SkipButton(), Released(), &C::Skip);
    forward(*window.LevelUpButton(), Released(), &C::LevelUpButton);
    // The level-up and Rad drag buttons act on Confirmed instead of Released, so letting go of
    // them without a confirmation triggers no command.
    forward(*window.LevelUpPerformButton(), Confirmed(), &C::LevelUpConfirmed);
    forward(*window.RadViewFrame()->GenerateDragButton(), Confirmed(), &C::RadGain);
    const auto& builds = *window.BuildUnitFrame();
    (void)window.BuildUnitFrame()->Connect(
        this, Selected(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_p) {
            // Both list signals share one slot; the flag tells a chosen card (false) from a
            // confirmed one (true).
            buildCardSlot(a_p, false);
        }));
    (void)window.BuildUnitFrame()->Connect(
        this, Confirmed(),
        SlotDelegate(SlotGuard(this),
                     [this](const BasicSignalParameterPtr& a_p) { buildCardSlot(a_p, true); }));
    (void)builds;
    (void)m_abilityList->Connect(
        this, Selected(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_p) {
            abilityCardSlot(a_p, false);
        }));
    (void)m_abilityList->Connect(
        this, Confirmed(),
        SlotDelegate(SlotGuard(this),
                     [this](const BasicSignalParameterPtr& a_p) { abilityCardSlot(a_p, true); }));
    // Covers a map attached before Bind. The flag prevents a second connection if its button is
    // already wired.
    if (auto* miniMap = m_miniMap.Get();
        miniMap != nullptr && !m_miniMapBound && miniMap->SelectButton() != nullptr) {
        forward(*miniMap->SelectButton(), Released(), &C::MiniMapPressed);
        m_miniMapBound = true;
    }
    bindGestures();
}

void GameHud::bindGestures() {
    // The recognizer is made and connected even when there is no gesture view; without one it is
    // simply not placed in a view here.
    m_gestures = KObject::Make<kel::ui::TouchEventRecognizer>(Key("TouchRecognizer"));
    using C = gameui::GameUIController;
    const auto& input = kel::ui::Keys::Signal::Input();
    forward(*m_gestures, input.DragStarted, &C::DragStarted);
    forward(*m_gestures, input.DragEnded, &C::DragEnded);
    (void)m_gestures->Connect(
        this, input.Drag,
        SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_parameter) {
            // A parameter of another type, or none, gives a null pointer here, and the drag is
            // ignored.
            const auto* state = dynamic_cast<const kel::ui::ButtonState*>(a_parameter.get());
            const auto controller = m_controller.lock();
            if (state == nullptr || controller == nullptr) {
                return;
            }
            const Key& direction = state->Direction();
            // The controller gets one signed number, taken from the axis of the drag. A left drag
            // with a delta of (-30, 4) passes -30, while a forward drag with (5, 40) passes 40.
            const bool sideways = direction == kel::ui::ButtonState::k_Left() ||
                                  direction == kel::ui::ButtonState::k_Right();
            controller->Drag(direction, sideways ? state->DeltaPosition().x
                                                 : state->DeltaPosition().y);
        }));
    // Each of the four directions is itself the signal's key. The slot captures the direction by
    // value, since the list the loop runs over is gone by the time a swipe arrives.
    for (const Key& direction :
         {kel::ui::ButtonState::k_Forward(), kel::ui::ButtonState::k_Right(),
          kel::ui::ButtonState::k_Backward(), kel::ui::ButtonState::k_Left()}) {
        (void)m_gestures->Connect(
            this, direction,
            SlotDelegate(SlotGuard(this), [this, direction](const BasicSignalParameterPtr&) {
                if (const auto controller = m_controller.lock()) {
                    controller->Swipe(direction);
                }
            }));
    }
    if (auto* view = m_gestureView.Get()) {
        view->SetComponent(m_gestures);
    }
}

// The signal's parameter is not used: the card and its unit are read from the list's current
// state, so the list must have updated its current card before it emits.
void GameHud::buildCardSlot(const BasicSignalParameterPtr&, bool a_confirmed) {
    const auto controller = m_controller.lock();
    const auto& list = *m_window->BuildUnitFrame();
    const auto unit = list.CurrentUnitBuildTemplate();
    // A signal can arrive with no current card or no template for it; then there is no
    // configuration or cost to report.
    if (controller == nullptr || list.CurrentCard() == nullptr || unit == nullptr) {
        return;
    }
    // The card's id serves as the configuration key, the same kind of key that FocusBuildList
    // receives.
    const Key configuration = list.CurrentCard()->Id();
    const std::int32_t cost = unit->RadCost();
    if (a_confirmed) {
        controller->BuildCardConfirmed(configuration, cost);
    } else {
        controller->BuildCardChosen(configuration, cost);
    }
}

// Works like buildCardSlot, but the choice goes to the controller's ability controller, which may
// not exist yet and is therefore checked too.
void GameHud::abilityCardSlot(const BasicSignalParameterPtr&, bool a_confirmed) {
    const auto controller = m_controller.lock();
    const auto ability = m_abilityList->CurrentAbility();
    if (controller == nullptr || controller->AbilityController() == nullptr || ability == nullptr) {
        return;
    }
    if (a_confirmed) {
        controller->AbilityController()->CardConfirmed(ability);
    } else {
        controller->AbilityController()->CardPicked(ability);
    }
}

// Gives the window the ability list together with its controller. It does nothing if the window
// already has a list, and if the ability controller is absent it leaves things as they are, so the
// next SetEnabled(true) tries again.
void GameHud::handOverAbilityList() {
    if (m_window->AbilityListFrame() != nullptr) {
        return;
    }
    const auto controller = m_controller.lock();
    if (controller == nullptr || controller->AbilityController() == nullptr) {
        return;
    }
    m_window->SetAbilityUIController(controller->AbilityController(), m_abilityList);
}

// Takes the HUD out of its views. The connections and m_bound stay as they are, so a later Bind
// still returns early.
void GameHud::Release() {
    if (auto* view = m_windowView.Get(); view != nullptr && m_viewBound) {
        view->RemoveComponent();
    }
    m_viewBound = false;
    // The gesture view is emptied only if it still holds this HUD's recognizer; one placed there
    // by somebody else is left in place.
    if (auto* view = m_gestureView.Get(); view != nullptr && m_gestures != nullptr &&
                                          view->TouchEventRecognizer() == m_gestures) {
        view->RemoveComponent();
    }
    // Drops the window's hold on the ability controller and the list; the list itself lives on in
    // m_abilityList.
    m_window->SetAbilityUIController(nullptr, nullptr);
}

void GameHud::SetEnabled(bool a_enabled) {
    m_enabled = a_enabled;
    if (a_enabled) {
        // The ability list is handed over before the window enters its view and is enabled.
        handOverAbilityList();
        // The flag makes repeated enabling harmless: the window is set into the view once.
        // Disabling does not remove it, it only disables the window.
        if (auto* view = m_windowView.Get(); view != nullptr && !m_viewBound) {
            view->SetComponent(m_window);
            m_viewBound = true;
        }
    }
    m_window->SetEnabled(a_enabled);
}

void GameHud::FunctionBar(gameui::FunctionBarMode a_mode) {
    ButtonFunctionBar& bar = *m_window->ButtonFunctionBar();
    using M = gameui::FunctionBarMode;
    // HeroMode and UnitMode change the remembered unit kind and the build button, while the other
    // modes decide all four buttons. After switching the unit kind, Default is what restores the
    // full bar.
    switch (a_mode) {
        case M::Default:
            bar.Default();
            break;
        case M::Hide:
            bar.Hide();
            break;
        case M::HeroMode:
            bar.HeroMode();
            break;
        case M::UnitMode:
            bar.UnitMode();
            break;
        case M::MoveMode:
            bar.MoveMode();
            break;
        case M::AttackMode:
            bar.AttackMode();
            break;
        case M::TargetSelectionMode:
            bar.TargetSelectionMode();
            break;
        case M::BuildMode:
            bar.BuildMode();
            break;
        case M::AbilityMode:
            bar.AbilityMode();
            break;
    }
}

void GameHud::ShowActionBar(bool a_shown) {
    if (a_shown) {
        m_window->ActionBar()->Show();
    } else {
        m_window->ActionBar()->Hide();
    }
}

std::int32_t GameHud::MaxActionCount() const {
    return m_window->ActionBar()->MaxActions();
}

void GameHud::SetMaxActionCount(std::int32_t a_count) {
    m_window->ActionBar()->SetMaxActionCount(a_count);
}

void GameHud::SetRemainingActionCount(std::int32_t a_count) {
    m_window->ActionBar()->SetRemainingActionCount(a_count);
}

void GameHud::SetCancelableAction(std::int32_t a_count) {
    // Zero and negative counts both remove the mark: 2 marks two points, 0 or -1 clears them.
    if (a_count <= 0) {
        m_window->ActionBar()->RemoveCancelableAction();
    } else {
        m_window->ActionBar()->SetCancelableAction(a_count);
    }
}

void GameHud::SetActionText(std::string_view a_text) {
    // The view need not end in a null character, so it is copied into a string before the key is
    // made from it.
    m_window->ActionBar()->SetActionText(Key(std::string(a_text)));
}

void GameHud::ShowBuildList(bool a_shown) {
    if (a_shown) {
        m_window->BuildUnitFrame()->Show();
    } else {
        m_window->BuildUnitFrame()->Hide();
    }
}

void GameHud::FocusBuildList(const Key& a_configuration) {
    m_window->BuildUnitFrame()->Focus(a_configuration);
}

void GameHud::UnfocusBuildList() {
    m_window->BuildUnitFrame()->Unfocus();
}

void GameHud::ShowAbilityList(bool a_shown) {
    if (a_shown) {
        m_abilityList->Show();
    } else {
        m_abilityList->Hide();
    }
}

void GameHud::LoadAbilityCards(const kel::game::unit::ActorPtr& a_actor) {
    // Loading an empty list for no unit keeps the previous unit's cards from staying on display.
    if (a_actor == nullptr) {
        m_abilityList->Load({});
        return;
    }
    m_abilityList->Load(a_actor->Abilities());
}

void GameHud::FocusAbilityCard(const kel::game::capability::AbilityPtr& a_ability) {
    m_abilityList->Focus(a_ability);
}

void GameHud::UnfocusAbilityCards() {
    m_abilityList->Unfocus();
}

void GameHud::DeselectAbilityCard() {
    m_abilityList->Unselect();
}

void GameHud::SetAbilityTargetCheck(std::function<bool()> a_check) {
    // The checker is replaced on every call. An empty function leaves it without a condition,
    // which also discards the check set before.
    kel::basic::ConditionChecker checker;
    if (a_check) {
        checker.Set(std::move(a_check));
    }
    m_abilityList->SetTargetChecker(std::move(checker));
}

void GameHud::ShowRadCost(std::int32_t a_cost) {
    m_window->RadViewFrame()->ShowCosts(a_cost);
}

void GameHud::HideRadCost() {
    m_window->RadViewFrame()->HideCosts();
}

void GameHud::HideRadAll() {
    m_window->RadViewFrame()->HideAll();
}

void GameHud::ShowRadGenerate(std::int32_t a_gain) {
    m_window->RadViewFrame()->ShowGenerate(a_gain);
}

void GameHud::StartCountdown() {
    m_window->RoundTimeLeftLabel()->Start();
}

void GameHud::HideCountdown() {
    m_window->RoundTimeLeftLabel()->Hide();
}

void GameHud::SelectHumanFaction(const kel::game::unit::FactionPtr& a_faction) {
    m_window->SelectHumanFaction(a_faction);
}

void GameHud::SelectEnemyFaction(const kel::game::unit::FactionPtr& a_faction) {
    m_window->SelectEnemyFaction(a_faction);
}

void GameHud::SelectUnit(const kel::game::unit::ActorPtr& a_actor) {
    m_window->SelectUnit(a_actor);
}

void GameHud::ShowWeapon(const kel::game::crafting::WeaponPtr& a_weapon) {
    // No weapon leaves the stat frame as it is instead of emptying it; SelectUnit with none is the
    // way to clear it. ShowAbility follows the same rule.
    if (a_weapon == nullptr) {
        return;
    }
    m_window->StatFrame()->Load(a_weapon);
}

void GameHud::ShowAbility(const kel::game::capability::AbilityPtr& a_ability) {
    if (a_ability == nullptr) {
        return;
    }
    m_window->StatFrame()->Load(a_ability);
}

void GameHud::ShowLevelDiff() {
    m_window->ShowLevelDiff();
}

void GameHud::HideLevelDiff() {
    m_window->HideLevelDiff();
}

void GameHud::EnableLevelUpDrag(bool a_enabled) {
    Shown(*m_window->LevelUpPerformButton(), a_enabled);
}

void GameHud::ShowNodeUnits(kel::game::map::NodeSlot* a_slot) {
    m_window->NodeUnitList()->Load(a_slot);
}

void GameHud::MiniMapFaction(const kel::game::unit::FactionPtr& a_faction) {
    // The mini map is optional. Here and in the three methods below, the call is dropped when none
    // is attached, and it is not repeated for a map attached later.
    if (auto* miniMap = m_miniMap.Get()) {
        miniMap->SetFaction(a_faction);
    }
}

void GameHud::MiniMapSelectNode(kel::game::map::Node* a_node) {
    if (auto* miniMap = m_miniMap.Get()) {
        miniMap->Select(a_node);
    }
}

void GameHud::MiniMapPath(const std::vector<kel::game::map::Node*>& a_area,
                          const kel::game::map::Path* a_path) {
    if (auto* miniMap = m_miniMap.Get()) {
        miniMap->LoadPath(a_area, a_path);
    }
}

void GameHud::MiniMapResetColors() {
    if (auto* miniMap = m_miniMap.Get()) {
        miniMap->ResetColors();
    }
}

void GameHud::Flash(const Key& a_message) {
    const Key& type = vandrel::ui::Keys::Resources().MessageError;
    const Key& space = translation::Keys::Namespace().Message;
    // A sink, if set, takes the message in place of the message system, with the same type, key,
    // namespace and duration.
    if (m_flashSink) {
        m_flashSink(type, a_message, space, kFlashSeconds);
        return;
    }
    auto* messages = kel::game::ui::UIMessageSystem::Instance();
    // Without a message system the player sees nothing, so the key is logged to leave a trace of
    // the lost message.
    if (messages == nullptr) {
        kel::debug::Logger::Warning(kTag, "no message system for " + a_message.FullPath());
        return;
    }
    messages->FlashMainMessage(type, a_message, space, kFlashSeconds);
}

void GameHud::ShowEnd(const missionsystem::AbstractMissionPtr& a_mission) {
    // The first call decides the end screen; later calls, even with another mission, change
    // nothing.
    if (m_endDialog != nullptr) {
        return;
    }
    m_endDialog = KObject::Make<GameEndDialog>(Key("GameEndWindow"));
    m_endDialog->Load(a_mission);
    // The window leaves its view before the dialog is placed. Clearing m_viewBound keeps Release
    // from emptying that view a second time.
    if (auto* view = m_windowView.Get(); view != nullptr && m_viewBound) {
        view->RemoveComponent();
        m_viewBound = false;
    }
    if (auto* view = m_endView.Get()) {
        view->SetComponent(m_endDialog);
    }
    // Shown last, when the outcome is loaded and the dialog has its view, if there is one.
    m_endDialog->Show();
}

}  // namespace vandrel::hud
