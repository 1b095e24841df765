/*
 * Takes a card from pick to performed ability, between the hud, the battle view and the active
 * player's input. CardPicked checks the costs and offers targets, the target check given to the
 * hud decides whether the card may be released, and CardConfirmed hands the chosen target to the
 * ability's behaviour and performs it. The target is not stored here: it is read from the battle
 * view, so it has to stay selected until the card is confirmed. Signals of the round system and
 * its inputs reload the cards beside this path.
 */
#include "gameflow/gameui/AbilityUIController.h"

#include <string>
#include <utility>

#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "content/translation/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SentBy.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/analytics/Tracker.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"

namespace vandrel::gameui {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::game::capability::AbilityPtr;
using kel::structure::Key;

namespace {

bool ActiveIsHuman(const kel::game::input::RoundSystem& a_round) {
    return a_round.ActivePlayerIsHuman();
}

}  // namespace

// The mode requester is made here, so a subscriber can connect to it as soon as Make returns, even
// without a round system.
AbilityUIController::AbilityUIController(kel::game::input::RoundSystemPtr a_roundSystem,
                                         std::shared_ptr<IGameHud> a_hud,
                                         std::shared_ptr<IBattleView> a_battle)
    : m_roundSystem(std::move(a_roundSystem)),
      m_hud(std::move(a_hud)),
      m_battle(std::move(a_battle)),
      m_modeRequester(kel::basic::KObject::Make<GameUIModeRequester>()) {}

// Connects the slots that reload the cards. Without a round system nothing is connected, so
// loadCards and the slots, which are reached only through these connections, use it unchecked.
void AbilityUIController::PostConstruct() {
    KObject::PostConstruct();
    if (m_roundSystem == nullptr) {
        return;
    }
    (void)m_roundSystem->Connect(this, kel::game::input::RoundSystem::kActivePlayer(),
                                 SlotDelegate(this, &AbilityUIController::onActivePlayerSlot));
    for (const auto& input : m_roundSystem->PlayerInputs()) {
        if (auto* publisher = dynamic_cast<kel::basic::ISignalPublisher*>(input.get());
            publisher != nullptr) {
            (void)publisher->Connect(this, kel::basic::Keys::Signal().Selected,
                                     SlotDelegate(this, &AbilityUIController::onSelectedSlot));
        }
    }
}

void AbilityUIController::Show() {
    m_hud->ShowAbilityList(true);
}

// With no current unit the stat frame is left as it is, whereas Deactivate passes the null on to
// it.
void AbilityUIController::Hide() {
    const auto input = m_roundSystem != nullptr ? m_roundSystem->ActivePlayerInput() : nullptr;
    if (input != nullptr && input->CurrentActor() != nullptr) {
        m_hud->SelectUnit(input->CurrentActor());
    }
    m_hud->DeselectAbilityCard();
    m_hud->ShowAbilityList(false);
}

void AbilityUIController::Deactivate() {
    const auto input = m_roundSystem != nullptr ? m_roundSystem->ActivePlayerInput() : nullptr;
    m_hud->UnfocusAbilityCards();
    m_hud->SelectUnit(input != nullptr ? input->CurrentActor() : nullptr);
    m_hud->HideRadCost();
    m_hud->FunctionBar(FunctionBarMode::Default);
    m_battle->HideTargets();
    m_battle->CameraToNodeMode();
}

void AbilityUIController::CardPicked(const AbilityPtr& a_ability) {
    const auto input = m_roundSystem != nullptr ? m_roundSystem->ActivePlayerInput() : nullptr;
    const auto player = m_roundSystem != nullptr ? m_roundSystem->ActivePlayer() : nullptr;
    if (a_ability == nullptr || input == nullptr || player == nullptr) {
        return;
    }
    const auto& errors = translation::Keys::Game();
    // Action points are tested before Rad, so a player short of both sees only the message about
    // actions.
    if (!input->CanPerformAction(a_ability->ActionCost())) {
        m_hud->UnfocusAbilityCards();
        m_hud->Flash(errors.ErrorNotEnoughActions);
        return;
    }
    if (player->RAD() < a_ability->RadCost()) {
        m_hud->UnfocusAbilityCards();
        m_hud->Flash(errors.ErrorRadNotSufficient);
        return;
    }
    m_hud->ShowAbility(a_ability);
    m_hud->FocusAbilityCard(a_ability);
    m_hud->FunctionBar(FunctionBarMode::AbilityMode);
    m_hud->ShowRadCost(a_ability->RadCost());
    const auto* behavior = a_ability->Behavior().get();
    // Without a target receiver the old target check is taken away and the camera stays where it
    // is; a check left from an earlier card would hold this one back.
    if (dynamic_cast<const kel::game::target::ITargetReceiver*>(behavior) == nullptr) {
        m_hud->SetAbilityTargetCheck(nullptr);
        return;
    }
    m_battle->CameraToOverview(
        player->Configuration() != nullptr ? player->Configuration()->ForwardDirection() : Key());
    const auto actor = input->CurrentActor();
    // The first kind that fits wins: a behaviour that receives both units and nodes is offered
    // units only.
    if (dynamic_cast<const kel::game::target::IActorTargetReceiver*>(behavior) != nullptr) {
        m_battle->LoadUnitTargetsOnLane(actor, a_ability->Range(), a_ability->TargetFilter().get());
    } else if (dynamic_cast<const kel::game::target::INodeTargetReceiver*>(behavior) != nullptr) {
        m_battle->LoadNodeTargets(actor, a_ability->Range(), a_ability->TargetFilter().get());
    } else if (dynamic_cast<const kel::game::target::ILaneTargetReceiver*>(behavior) != nullptr) {
        m_battle->LoadLaneTargets(actor != nullptr ? actor->CurrentSlot() : nullptr);
    }
    // The hud is given this callback while the controller holds the hud, so a shared pointer in it
    // could tie the two in a cycle. Once the controller is gone the check answers false.
    const std::weak_ptr<AbilityUIController> self = SelfAs<AbilityUIController>();
    m_hud->SetAbilityTargetCheck([self] {
        const auto controller = self.lock();
        return controller != nullptr && controller->targetChosen();
    });
}

bool AbilityUIController::targetChosen() {
    if (m_battle->SelectedTarget() != nullptr) {
        return true;
    }
    m_hud->Flash(translation::Keys::Game().ErrorNoTargetSelected);
    return false;
}

void AbilityUIController::CardConfirmed(const AbilityPtr& a_ability) {
    const auto input = m_roundSystem != nullptr ? m_roundSystem->ActivePlayerInput() : nullptr;
    if (a_ability == nullptr || input == nullptr || !a_ability->CanExecute()) {
        return;
    }
    const auto& behavior = a_ability->Behavior();
    kel::game::target::ITarget* target = m_battle->SelectedTarget();
    // A null behaviour fails this cast like one that takes no target, and the block is passed
    // over.
    if (auto* receiver = dynamic_cast<kel::game::target::ITargetReceiver*>(behavior.get());
        receiver != nullptr) {
        if (target == nullptr) {
            kel::debug::Logger::Error(kTag, "AbilityUIController no target set for ability " +
                                                a_ability->Id().FullPath() + " !");
            m_modeRequester->RequestMode(GameUIMode::CameraMovement);
            return;
        }
        // PerformAbility is given only the ability, so the target must be in the behaviour before
        // that call.
        if (!receiver->SetTarget(target)) {
            kel::debug::Logger::Error(kTag, "AbilityUIController cant set target " +
                                                behavior->Id().FullPath() + " for ability " +
                                                a_ability->Id().FullPath() + " !");
            m_modeRequester->RequestMode(GameUIMode::CameraMovement);
            return;
        }
    }
    const auto owner = a_ability->Owner();
    // An ability without a target names none.
    kel::analytics::Tracker::Perform(
        kel::game::unit::Keys::States().PerformAbility, owner != nullptr ? owner->Id() : Key(),
        target != nullptr ? target->Id() : Key(), behavior != nullptr ? behavior->Id() : Key());
    input->PerformAbility(a_ability);
    // GameUIController answers this request by leaving Ability mode, which puts away the list and
    // the targets through Hide and Deactivate.
    m_modeRequester->RequestMode(GameUIMode::CameraMovement);
}

void AbilityUIController::loadCards() {
    const auto input = m_roundSystem->ActivePlayerInput();
    m_hud->LoadAbilityCards(input != nullptr ? input->CurrentActor() : nullptr);
}

void AbilityUIController::onActivePlayerSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (ActiveIsHuman(*m_roundSystem)) {
        loadCards();
    }
}

// A signal from another player's input is dropped, as is any signal while the active player is not
// human, so the list keeps the cards it last loaded.
void AbilityUIController::onSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto input = m_roundSystem->ActivePlayerInput();
    // A networked input system's signals are sent by the input system it carries.
    if (a_parameter == nullptr || input == nullptr ||
        !kel::basic::IsSentBy(a_parameter->Sender(),
                              dynamic_cast<kel::basic::IKELObject*>(input.get())) ||
        !ActiveIsHuman(*m_roundSystem)) {
        return;
    }
    loadCards();
}

}  // namespace vandrel::gameui
