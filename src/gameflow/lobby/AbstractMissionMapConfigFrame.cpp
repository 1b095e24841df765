/*
 * Keeps the listed players in step across two vectors and two list frames: addPlayerConfig fills
 * them and reset empties them together. Show has to come first, as it makes the configuration that
 * unlistPlayer and prepareSceneTransfer work on. A released select button leads to
 * showDeckSelection, which remembers the row; the window's Selected signal then leads to
 * onDeckSelectedSlot, which writes the deck to that row and its player. Handing over is the last
 * step: a deck copy is used up, then the configuration is stored for the next scene.
 */
#include "gameflow/lobby/AbstractMissionMapConfigFrame.h"

#include <exception>
#include <string>
#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "content/deck/DeckEntry.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "gameflow/lobby/MapConfigurationFactory.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::lobby {

using configuration::PlayerConfigurationPtr;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::debug::Logger;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

constexpr const char* kTag = "MissionMapConfiguration";

}  // namespace

AbstractMissionMapConfigFrame::AbstractMissionMapConfigFrame(
    Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
    kel::game::unit::IUnitLoaderPtr a_unitLoader)
    : Frame(a_id),
      m_playerConfigListFrame(
          KObject::Make<lobby::PlayerConfigListFrame>(StaticKey<"PlayerListFrame">())),
      m_enemyConfigListFrame(
          KObject::Make<lobby::PlayerConfigListFrame>(StaticKey<"EnemyConfigListFrame">())),
      m_deckSelectionWindow(std::move(a_deckSelectionWindow)),
      m_unitLoader(std::move(a_unitLoader)) {
    if (m_deckSelectionWindow != nullptr) {
        // Connected once here and not in Show, so showing the lobby again does not add a second
        // slot that would handle each choice twice.
        m_deckSelectionWindow->DeckList()->Connect(
            this, kel::basic::Keys::Signal().Selected,
            SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_parameter) {
                onDeckSelectedSlot(a_parameter);
            }));
    }
}

Key AbstractMissionMapConfigFrame::sceneId() const {
    return StaticKey<"MissionMapConfiguration">();
}

void AbstractMissionMapConfigFrame::reset() {
    m_lastClicked.reset();
    m_playerConfigurations.clear();
    m_playerEntries.clear();
    m_playerConfigListFrame->Unload();
    m_enemyConfigListFrame->Unload();
}

void AbstractMissionMapConfigFrame::Show() {
    Frame::Show();
    // Players of an earlier showing must go first, or the ones listed next would be added behind
    // them.
    reset();
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // A missing mission is not fatal: the frame still shows, and the configuration below is made
    // with an empty id and no mission.
    m_mission =
        store != nullptr
            ? store->RetrieveConfig<missionsystem::AbstractMissionPtr>(StaticKey<"MissionType">())
            : nullptr;
    if (m_mission == nullptr) {
        Logger::Error(kTag, "No mission is stored under MissionType; the lobby lists no players");
    }
    m_mapConfiguration = MapConfigurationFactory::CreateTwoPlayerMap(
        MapConfigurationFactory::MapSize::m3x3, 100, 30.0F);
    const auto& factions = unit::Keys::Faction();
    // The configuration below gets this same queue object, not a copy made here, so the frame and
    // the configuration refer to one set of free colours.
    m_freeColors = std::make_shared<configuration::GameConfiguration::ColorQueue>(
        configuration::GameConfiguration::ColorQueue{factions.Council, factions.Vuzu});
    std::vector<herosystem::HeroPtr> heroes;
    std::shared_ptr<const kel::game::configuration::DeckConfigurationDB> decks;
    // Without a window the configuration is still made, with no deck store and no heroes.
    if (m_deckSelectionWindow != nullptr) {
        decks = m_deckSelectionWindow->DeckConfigurationDB();
        if (m_deckSelectionWindow->HeroDB() != nullptr) {
            heroes = m_deckSelectionWindow->HeroDB()->Heroes();
        }
    }
    m_gameConfiguration = KObject::Make<configuration::GameConfiguration>(
        m_mission != nullptr ? m_mission->Id() : Key(), m_mapConfiguration, m_mission, decks,
        std::move(heroes), m_freeColors);
}

void AbstractMissionMapConfigFrame::Hide() {
    Frame::Hide();
    // The configuration, the mission and the map stay in place after hiding; the next Show
    // replaces them.
    reset();
}

void AbstractMissionMapConfigFrame::Close() {
    kel::scene::SceneRequests::Pop(sceneId(), kel::scene::PopMode::Hide);
}

PlayerConfigListEntryPtr AbstractMissionMapConfigFrame::addPlayerConfig(
    const PlayerConfigurationPtr& a_player, const PlayerConfigListFramePtr& a_listFrame) {
    // With no player or no list nothing is recorded, so the two vectors stay equally long.
    if (a_player == nullptr || a_listFrame == nullptr) {
        return nullptr;
    }
    // Player and entry are appended in the same call, so index i of both vectors belongs to the
    // same player.
    m_playerConfigurations.push_back(a_player);
    PlayerConfigListEntryPtr entry = a_listFrame->AddPlayer(a_player, m_unitLoader);
    m_playerEntries.push_back(entry);
    if (a_player->PlayerType() == kel::game::unit::Keys::Player().HumanPlayerType) {
        // The slot hangs on the entry's own button. A strong pointer in it could keep the entry
        // alive after reset has dropped it; the weak one makes a late click do nothing.
        const std::weak_ptr<PlayerConfigListEntry> watched = entry;
        entry->SelectButton()->Connect(
            this, kel::ui::Keys::Signal::Input().Released,
            SlotDelegate(SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
                if (const auto clicked = watched.lock()) {
                    showDeckSelection(clicked);
                }
            }));
    } else {
        entry->NonSelectable();
    }
    return entry;
}

PlayerConfigurationPtr AbstractMissionMapConfigFrame::listedPlayer(const Key& a_playerId) const {
    for (const PlayerConfigurationPtr& player : m_playerConfigurations) {
        if (player->PlayerId() == a_playerId) {
            return player;
        }
    }
    return nullptr;
}

PlayerConfigListEntryPtr AbstractMissionMapConfigFrame::entryOf(const Key& a_playerId) const {
    for (const PlayerConfigListEntryPtr& entry : m_playerEntries) {
        if (entry->PlayerId() == a_playerId) {
            return entry;
        }
    }
    return nullptr;
}

bool AbstractMissionMapConfigFrame::unlistPlayer(const Key& a_playerId) {
    // Works on a copy, because reset below clears the member vector that the remaining players are
    // listed from. An unknown id returns before anything has changed.
    std::vector<PlayerConfigurationPtr> kept = m_playerConfigurations;
    if (std::erase_if(kept, [&a_playerId](const PlayerConfigurationPtr& a_player) {
            return a_player->PlayerId() == a_playerId;
        }) == 0) {
        return false;
    }
    if (m_gameConfiguration != nullptr) {
        (void)m_gameConfiguration->RemovePlayer(a_playerId);
    }
    reset();
    // The side follows from the new position. With A, B and C listed, taking off A puts B on the
    // own side and C on the other. The entries are made anew, so pointers to earlier ones no
    // longer lead to a listed row.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        (void)addPlayerConfig(kept[i], i == 0 ? m_playerConfigListFrame : m_enemyConfigListFrame);
    }
    return true;
}

void AbstractMissionMapConfigFrame::showDeckSelection(const PlayerConfigListEntryPtr& a_entry) {
    // Remembered before the window opens, since onDeckSelectedSlot ignores the signal's parameter
    // and finds its target only through this pointer. It is weak, so it does not keep a row that
    // has been taken off the list.
    m_lastClicked = a_entry;
    const PlayerConfigurationPtr player = listedPlayer(a_entry->PlayerId());
    if (player == nullptr || m_deckSelectionWindow == nullptr) {
        return;
    }
    (void)kel::scene::SceneRequests::Push(StaticKey<"DeckSelection">(), true,
                                          kel::scene::PushMode::Additive);
    // The window lists decks by the player's current faction, so it is given anew at each opening.
    m_deckSelectionWindow->Show(player->FactionType());
}

void AbstractMissionMapConfigFrame::onDeckSelectedSlot(const BasicSignalParameterPtr&) {
    const PlayerConfigListEntryPtr entry = m_lastClicked.lock();
    // The row is gone when no entry was clicked or the lists were emptied since the click; the
    // choice is then dropped and the window stays open.
    if (entry == nullptr || m_deckSelectionWindow == nullptr) {
        return;
    }
    const auto row = std::dynamic_pointer_cast<deck::DeckEntry>(
        m_deckSelectionWindow->DeckList()->CurrentItem());
    // A current item that is no deck row, or a row without a deck, leaves the earlier choice and
    // the open window as they are.
    if (row == nullptr || row->DeckConfiguration() == nullptr) {
        return;
    }
    const auto& deck = row->DeckConfiguration();
    const auto hero = std::dynamic_pointer_cast<herosystem::Hero>(row->Hero());
    kel::analytics::Tracker::Select(StaticKey<"DeckConfiguration">(),
                                    deck->Hero() + Key(deck->ConfigName()),
                                    kel::analytics::Tracker::Priority::Verbose);
    // The entry and the player's configuration each hold the choice: the first is what the lobby
    // shows, the second is what consumeDeck reads and the match gets. Both must be set, or the
    // lobby would show another deck than the one played.
    entry->LoadDeck(deck, hero, m_unitLoader);
    if (const PlayerConfigurationPtr player = listedPlayer(entry->PlayerId())) {
        player->SetDeck(deck, hero);
    }
    m_deckSelectionWindow->Close();
}

bool AbstractMissionMapConfigFrame::consumeDeck() {
    PlayerConfigurationPtr human;
    // The search ends at the first human in list order. If that one has no deck, later humans are
    // not tried.
    for (const PlayerConfigurationPtr& player : m_playerConfigurations) {
        if (player->PlayerType() == kel::game::unit::Keys::Player().HumanPlayerType) {
            human = player;
            break;
        }
    }
    if (human == nullptr || human->Deck() == nullptr) {
        Logger::Error(kTag,
                      "Cant use up a deck copy: no human player with a deck is listed; "
                      "the match starts without");
        return false;
    }
    const Key& deckId = human->Deck()->ConfigId();
    const auto state =
        m_deckSelectionWindow != nullptr ? m_deckSelectionWindow->BaseStateManager() : nullptr;
    // The window, the state and the stock manager can each be absent; a null is carried down the
    // chain so that one check covers all three.
    const auto stock = state != nullptr ? state->DeckStockManager() : nullptr;
    if (stock == nullptr) {
        Logger::Error(kTag, kel::Format("Cant use up a copy of deck {0}: no headquarters state; "
                                        "the match starts without",
                                        deckId));
        return false;
    }
    // An exception from the stock is logged and ends here, because one that got out would stop
    // prepareSceneTransfer before it stores the configuration.
    try {
        if (stock->Consume(deckId)) {
            return true;
        }
        Logger::Error(kTag, kel::Format("Cant use up a copy of deck {0}: none is in stock; the "
                                        "match starts without",
                                        deckId));
    } catch (const std::exception& a_error) {
        Logger::Error(kTag, kel::Format("Cant use up a copy of deck {0}: {1}; the match starts "
                                        "without",
                                        deckId, std::string(a_error.what())));
    }
    return false;
}

// Call it once per match start: each call tries to use up another copy, so two calls can cost two
// copies of the deck.
void AbstractMissionMapConfigFrame::prepareSceneTransfer() {
    (void)consumeDeck();
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance()) {
        store->InsertConfig(configuration::GameConfiguration::kGameConfiguration(),
                            m_gameConfiguration);
    }
}

}  // namespace vandrel::lobby
