/*
 * Runs the turn cycle from signals: a player's "Completed" leads to nextPlayer, which closes the
 * round after the last player, pays the income and calls activatePlayer. The turn timer takes the
 * same way, as its slot only deactivates the active human player. No list position is stored; it
 * is found each time from the active-player property. Activation can play whole turns before it
 * returns, so these calls nest, and what was read before an activation may be out of date after
 * it.
 */
#include "mechanics/input/RoundSystem.h"

#include <cstdint>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::input {

using extension::timer::KTimerFactory;

namespace {

const structure::Key& tagOf() {
    return structure::StaticKey<"RoundSystem">();
}

// The input system's own signals: every implementation is a signal publisher.
basic::ISignalPublisher* publisherOf(const IInputSystemPtr& a_input) {
    // Null when the object is no publisher; PostConstruct then makes no connection for that
    // player.
    return dynamic_cast<basic::ISignalPublisher*>(a_input.get());
}

}  // namespace

RoundSystem::RoundSystem(std::vector<IInputSystemPtr> a_players, float a_playerRoundTime)
    : m_players(std::move(a_players)),
      m_activePlayer(std::make_shared<ActivePlayerProperty>(
          kActivePlayer(), m_players.empty() ? nullptr : m_players.front(), this)),
      m_roundTime(a_playerRoundTime),
      m_timerFactory(KTimerFactory::Instance()),
      m_activePlayerTimer(m_timerFactory->Create()) {
    (void)AddProperty(m_activePlayer);
    m_activePlayerTimer->WaitForSeconds(m_roundTime);
    if (m_players.empty()) {
        debug::Logger::Error(tagOf(), "RoundSystem needs at least one player");
    }
}

RoundSystem::~RoundSystem() {
    if (KTimerFactory* factory = m_timerFactory.Get()) {
        factory->Release(m_activePlayerTimer.get());
    }
}

void RoundSystem::PostConstruct() {
    const structure::Key& completed = basic::Keys::Signal().Completed;
    const basic::SlotDelegate onCompleted(this, &RoundSystem::onPlayerCompletedSlot);
    for (const IInputSystemPtr& input : m_players) {
        if (basic::ISignalPublisher* publisher = publisherOf(input)) {
            (void)publisher->Connect(this, completed, onCompleted);
        }
    }
    (void)m_activePlayerTimer->Connect(
        this, completed,
        basic::SlotDelegate::Member<&RoundSystem::onPlayerTimerTriggersSlot>(this));
}

unit::FactionPtr RoundSystem::ActivePlayer() const {
    const IInputSystemPtr active = ActivePlayerInput();
    return active != nullptr ? active->Player() : nullptr;
}

bool RoundSystem::ActivePlayerIsHuman() const {
    const unit::FactionPtr side = ActivePlayer();
    return side != nullptr && side->Configuration() != nullptr &&
           side->Configuration()->PlayerType() == unit::Keys::Player().HumanPlayerType;
}

void RoundSystem::ActivateFirstPlayer() {
    if (!m_players.empty()) {
        activatePlayer(m_players.front());
    }
}

void RoundSystem::activatePlayer(const IInputSystemPtr& a_input) {
    ++m_turnsBegun;
    m_turnPlayer = a_input;
    a_input->Activate();
    // The listeners run now, a computer player's turn among them.
    m_activePlayer->SetValue(a_input);
    // Asks the property again and not a_input, because the listeners may have passed the turn on.
    // If a computer's turn ends inside SetValue and the human is active again, this outer call
    // restarts the human's timer once more.
    if (ActivePlayerIsHuman()) {
        m_activePlayerTimer->Reset();
        m_activePlayerTimer->Start(false);
    }
}

void RoundSystem::nextPlayer() {
    if (m_players.empty()) {
        return;
    }
    const IInputSystemPtr active = ActivePlayerInput();
    std::size_t position = 0;
    while (position < m_players.size() && m_players[position] != active) {
        ++position;
    }
    ++position;
    // With three players and the second active, the search stops at 1 and the step gives 2. With
    // the third active it gives 3, the list's size, so a new round begins and the position returns
    // to 0. An active player not found in the list wraps round the same way.
    if (position >= m_players.size()) {
        nextRound();
        position = 0;
    }
    const IInputSystemPtr& next = m_players[position];
    // The income comes before the activation, so a player that acts while being activated already
    // has it. A missing side, hero or "RadGain" property means no income, and the turn still
    // passes.
    if (const unit::FactionPtr side = next->Player()) {
        const unit::ActorPtr& hero = side->Hero();
        if (const auto gain = hero != nullptr ? crafting::StatHelper::IntProperty(
                                                    *hero, crafting::Keys::Stat().RadGain)
                                              : nullptr) {
            side->GenerateRad(gain->Value());
        }
    }
    activatePlayer(next);
}

void RoundSystem::nextRound() {
    debug::Logger::Log(tagOf(), "Next round");
    for (const IInputSystemPtr& input : m_players) {
        const unit::FactionPtr side = input->Player();
        if (side == nullptr) {
            continue;
        }
        // A unit whose modifier runs out may die and leave the built units.
        std::vector<unit::ActorPtr> built;
        for (const auto& entry : side->BuildUnits().Entries()) {
            built.push_back(entry.second);
        }
        for (const unit::ActorPtr& unit : built) {
            // Asked for each unit in turn, since the countdown of an earlier one may have removed
            // this one from the side. The copied pointer keeps the object alive, but its modifiers
            // no longer count down.
            if (side->OwnsUnit(unit.get())) {
                unit->DepleteModifier();
            }
        }
    }
}

void RoundSystem::onPlayerCompletedSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    nextPlayer();
}

void RoundSystem::onPlayerTimerTriggersSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // The timer is not stopped when a human ends the turn early, so it can fire during a computer
    // player's turn; it must not cut that turn short.
    if (ActivePlayerIsHuman()) {
        if (const IInputSystemPtr active = ActivePlayerInput()) {
            active->Deactivate();
        }
    }
}

}  // namespace kel::game::input
