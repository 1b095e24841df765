/*
 * Lists the players of a match in shared configuration objects and on-screen entries, gets a
 * faction and a deck for them from separately loaded scenes, and hands the finished set-up to the
 * level scene. A button release stores what was asked for, loads a choice scene and goes on in a
 * slot once the load completes, so the slots check again that their target still exists. After a
 * player is added or a deck is chosen, tryGameStart works out the status anew from the list and
 * opens the start part when nothing is missing. The player list is the source for the match; the
 * entries show it and are matched to it by player id. Hide empties both, so the match
 * configuration has to be built before it.
 */
#include "gameflow/lobby/MapConfigFrame.h"

#include <string>
#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "content/deck/DeckEntry.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/Text.h"
#include "core/basic/WhenCompleted.h"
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

constexpr const char* kTag = "MapConfigFrame";

template <class T>
std::shared_ptr<T> Part(const char* a_id) {
    return KObject::Make<T>(Key(a_id));
}

}  // namespace

// Builds the parts and the two-player map, then connects the buttons. The deck window may be null
// here: it is then fetched when a deck choice has first loaded. The map is made once and kept over
// Show and Hide, while the player list is filled anew at each Show.
MapConfigFrame::MapConfigFrame(Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                               kel::game::unit::IUnitLoaderPtr a_unitLoader)
    : Frame(a_id),
      m_selectMapButton(Part<kel::ui::Button>("SelectMapButton")),
      m_mapLabel(Part<kel::ui::Label>("MapLabel")),
      m_findPlayersButton(Part<kel::ui::Button>("FindPlayersButton")),
      m_inviteFriendButton(Part<kel::ui::Button>("InviteFriendButton")),
      m_addAIButton(Part<kel::ui::Button>("AddAIButton")),
      m_addHumanButton(Part<kel::ui::Button>("AddHumanButton")),
      m_startGameButton(Part<kel::ui::Button>("StartGameButton")),
      m_configButtonsParent(Part<kel::mvc::KComponent>("ConfigButtonsParent")),
      m_startGameParent(Part<kel::mvc::KComponent>("StartGameParent")),
      m_loadingIndicator(Part<kel::ui::Label>("LoadingIndicator")),
      m_playerConfigListFrame(Part<lobby::PlayerConfigListFrame>("PlayerListFrame")),
      m_scrollArea(Part<kel::ui::ScrollArea>("ScrollArea")),
      m_deckSelectionWindow(std::move(a_deckSelectionWindow)),
      m_unitLoader(std::move(a_unitLoader)),
      m_mapConfiguration(MapConfigurationFactory::CreateTwoPlayerMap(
          MapConfigurationFactory::MapSize::m3x3, 100, 30.0F)) {
    const auto& released = kel::ui::Keys::Signal::Input().Released;
    const auto& types = kel::game::unit::Keys::Player();
    // The player type is copied into the slot, so one chooseFaction serves both add buttons and
    // learns from the slot which kind to add.
    m_addAIButton->Connect(this, released,
                           SlotDelegate(SlotGuard(this), [this, type = types.AIPlayerType](
                                                             const BasicSignalParameterPtr&) {
                               chooseFaction(type);
                           }));
    m_addHumanButton->Connect(this, released,
                              SlotDelegate(SlotGuard(this), [this, type = types.HumanPlayerType](
                                                                const BasicSignalParameterPtr&) {
                                  // Asking for a second human on this device rules out finding or
                                  // inviting one. The two buttons are switched off at the click,
                                  // before a faction is chosen, and come back in Hide.
                                  m_findPlayersButton->SetObjectEnabled(false);
                                  m_inviteFriendButton->SetObjectEnabled(false);
                                  chooseFaction(type);
                              }));
    // Both slots are virtual: a lambda calls them, so the derived frame's run.
    m_startGameButton->Connect(
        this, released,
        SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_parameter) {
            requestStartGameSlot(a_parameter);
        }));
    // Connects the deck list only when a window was passed in. Otherwise this does nothing, and
    // showDeckSelection calls it again after fetching the window.
    followDeckChoice();
    m_startGameParent->SetObjectEnabled(false);
}

// The order matters: initPlayer goes through addPlayer, which switches to PlayerConfiguration as
// soon as one player is listed. Setting MapSelection last makes the frame open with the map button
// shown and the map label hidden.
void MapConfigFrame::Show() {
    Frame::Show();
    initPlayer();
    changeMode(MapConfigMode::MapSelection);
}

// Lists the local player with the human type as his id too, so no number is appended and
// m_playerCounter stays 0. Without a transfer store the faction key stays empty and addPlayer
// lists him with the null key.
void MapConfigFrame::initPlayer() {
    Key faction;
    if (const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance()) {
        faction = store->RetrieveConfig<Key>(StaticKey<"Faction">());
    }
    const Key& human = kel::game::unit::Keys::Player().HumanPlayerType;
    (void)addPlayer(human, faction, human);
}

// Puts the lists, the counter and the buttons back for the next Show. m_startingGame is not
// touched, since startGame calls Hide after setting it; a frame that has started a match does not
// start another.
void MapConfigFrame::Hide() {
    Frame::Hide();
    // A deck choice still loading compares its entry with this pointer, so clearing it makes that
    // late slot return without showing the window.
    m_lastClicked.reset();
    m_entries.clear();
    m_players.clear();
    // Generated ids may begin at 0 again because the list that held the earlier ones has just been
    // emptied.
    m_playerCounter = 0;
    m_playerConfigListFrame->Unload();
    m_findPlayersButton->SetObjectEnabled(true);
    m_inviteFriendButton->SetObjectEnabled(true);
    m_configButtonsParent->SetObjectEnabled(true);
    m_startGameParent->SetObjectEnabled(false);
    m_startGameButton->SetObjectEnabled(true);
    m_scrollArea->SetNormalizedVerticalPosition(0.0F);
}

void MapConfigFrame::Close() {
    kel::scene::SceneRequests::Pop(StaticKey<"MapConfiguration">(), kel::scene::PopMode::Hide);
    (void)kel::scene::SceneRequests::Push(StaticKey<"MainMenu">(), true,
                                          kel::scene::PushMode::Additive);
}

// Each mode sets just the parts it names. StartGame leaves the map button and label as the mode
// before left them, and the other two modes do not hide the start part; Hide does that.
void MapConfigFrame::changeMode(MapConfigMode a_mode) {
    m_mode = a_mode;
    switch (a_mode) {
        case MapConfigMode::MapSelection:
            m_selectMapButton->SetObjectEnabled(true);
            m_mapLabel->SetObjectEnabled(false);
            break;
        case MapConfigMode::PlayerConfiguration:
            m_selectMapButton->SetObjectEnabled(false);
            m_mapLabel->SetObjectEnabled(true);
            break;
        case MapConfigMode::StartGame:
            m_startGameParent->SetObjectEnabled(true);
            m_scrollArea->SetNormalizedVerticalPosition(0.0F);
            m_loadingIndicator->SetObjectEnabled(false);
            break;
    }
}

// The type must be remembered before the load, because the faction arrives later through a signal
// and onFactionSelected combines the two. When Push gives no load to wait for, the choice is not
// shown.
void MapConfigFrame::chooseFaction(const Key& a_type) {
    m_nextPlayerType = a_type;
    m_factionLoading = kel::scene::SceneRequests::Push(StaticKey<"FactionSelection">(), false,
                                                       kel::scene::PushMode::Additive);
    if (m_factionLoading == nullptr) {
        return;
    }
    (void)kel::basic::WhenCompleted(
        m_factionLoading, this,
        SlotDelegate(SlotGuard(this),
                     [this](const BasicSignalParameterPtr&) { showFactionChoice(); }));
}

// The frame belongs to its scene, so it is held weakly and fetched again when that scene has been
// loaded anew. The slot is connected only on a fetch: connecting at each showing would make one
// selection add several players.
void MapConfigFrame::showFactionChoice() {
    menu::FactionSelectionFramePtr frame = m_factionFrame.lock();
    if (frame == nullptr && m_factionChoice) {
        // The first time, or the faction choice's scene was loaded anew.
        frame = m_factionChoice();
        if (frame != nullptr) {
            m_factionFrame = frame;
            frame->Connect(
                this, menu::FactionSelectionFrame::k_Selected(),
                SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_parameter) {
                    onFactionSelectedSlot(a_parameter);
                }));
        }
    }
    if (frame == nullptr) {
        Logger::Error(kTag, "The faction choice is not loaded; no player can be added");
        return;
    }
    frame->ShowSelectionDialog(false);
}

void MapConfigFrame::onFactionSelectedSlot(const BasicSignalParameterPtr&) {
    const menu::FactionSelectionFramePtr frame = m_factionFrame.lock();
    if (frame == nullptr) {
        return;
    }
    // The choice covers the set-up: it goes once a faction is chosen.
    frame->Hide();
    onFactionSelected(frame->CurrentFaction());
}

// The remembered type is not cleared after use, so a further call adds another player of the same
// type. Without a remembered type the faction is ignored.
void MapConfigFrame::onFactionSelected(const Key& a_faction) {
    if (m_nextPlayerType.HasValue()) {
        (void)addPlayer(m_nextPlayerType, a_faction);
    }
}

// The length of the list before the call picks both colour and start position: with nobody listed
// the player gets Council and position 0, with one listed Vuzu and position 1. A caller must
// expect null when the list is full. A given id should differ from the listed ones, because the
// lookups return the first match.
PlayerConfigurationPtr MapConfigFrame::addPlayer(const Key& a_type, const Key& a_faction,
                                                 const Key& a_id) {
    const std::size_t n = m_players.size();
    const auto& positions = m_mapConfiguration->StartPositions();
    const auto& factions = unit::Keys::Faction();
    const std::vector<Key> colors = {factions.Council, factions.Vuzu};
    // Both bounds are checked before indexing. With two listed, n is 2 and reaches the size of the
    // colour list, so a third player is refused even if the map had more positions.
    if (n >= positions.size() || n >= colors.size()) {
        Logger::Error(kTag, kel::Format("No colour or start position is left for a player of {0}; "
                                        "it is not added",
                                        a_type));
        return nullptr;
    }
    Key id = a_id;
    if (!id.HasValue()) {
        // The first generated id ends in 0, the next in 1. The counter moves only for generated
        // ids and not with the list size, so taking a player off the list does not cause a number
        // to be used again before Hide.
        id = Key(a_type.FullPath() + kel::ToText(m_playerCounter));
        ++m_playerCounter;
    }
    auto player = std::make_shared<configuration::PlayerConfiguration>(
        id, a_type, a_faction.HasValue() ? a_faction : Key::Null(), colors[n], positions[n],
        nullptr, nullptr);
    (void)addPlayerConfig(player);
    // The mode is set before tryGameStart, which may move on to StartGame. The other way round, a
    // complete list would fall back to PlayerConfiguration.
    if (!m_players.empty()) {
        changeMode(MapConfigMode::PlayerConfiguration);
    }
    (void)tryGameStart();
    return player;
}

// Adds to the player list and the entry list together, for new players as well as for those
// unlistPlayer lists again. It neither changes the mode nor updates the status; addPlayer does
// that afterwards.
PlayerConfigListEntryPtr MapConfigFrame::addPlayerConfig(const PlayerConfigurationPtr& a_player) {
    m_players.push_back(a_player);
    PlayerConfigListEntryPtr entry = m_playerConfigListFrame->AddPlayer(a_player, m_unitLoader);
    m_entries.push_back(entry);
    const auto& types = kel::game::unit::Keys::Player();
    const Key& type = a_player->PlayerType();
    if (type == types.HumanPlayerType || type == types.AIPlayerType) {
        // The slot sits on the entry's own button. A strong pointer in it would let the entry keep
        // itself alive after Hide or unlistPlayer dropped it.
        const std::weak_ptr<PlayerConfigListEntry> watched = entry;
        entry->SelectButton()->Connect(
            this, kel::ui::Keys::Signal::Input().Released,
            SlotDelegate(SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
                if (const auto clicked = watched.lock()) {
                    showDeckSelection(clicked);
                }
            }));
    } else {
        // Other types, such as network players, do not get their deck chosen on this device, so
        // their row opens no deck choice.
        entry->NonSelectable();
    }
    return entry;
}

// Replaces the list without checking it, so the caller must pass each listed player once. The new
// order becomes the order of the match in buildGameConfiguration. Entries keep their old order,
// which is why players and entries are paired by id and not by index.
void MapConfigFrame::reorderPlayers(std::vector<PlayerConfigurationPtr> a_order) {
    m_players = std::move(a_order);
}

// Filters a copy, so an unknown id leaves list and rows untouched. Otherwise all rows are dropped
// and rebuilt from the same player objects, which keep their colour, position and deck. Entry
// pointers obtained earlier no longer belong to the list afterwards, and the status is not updated
// here.
bool MapConfigFrame::unlistPlayer(const Key& a_id) {
    std::vector<PlayerConfigurationPtr> kept = m_players;
    if (std::erase_if(kept, [&a_id](const PlayerConfigurationPtr& a_player) {
            return a_player->PlayerId() == a_id;
        }) == 0) {
        return false;
    }
    m_lastClicked.reset();
    m_entries.clear();
    m_players.clear();
    m_playerConfigListFrame->Unload();
    // Runs over the copy because addPlayerConfig appends to m_players, which would invalidate a
    // loop over that vector.
    for (const PlayerConfigurationPtr& player : kept) {
        (void)addPlayerConfig(player);
    }
    return true;
}

PlayerConfigListEntryPtr MapConfigFrame::entryOf(const Key& a_id) const {
    for (const PlayerConfigListEntryPtr& entry : m_entries) {
        if (entry->PlayerId() == a_id) {
            return entry;
        }
    }
    return nullptr;
}

PlayerConfigurationPtr MapConfigFrame::listedPlayer(const Key& a_id) const {
    for (const PlayerConfigurationPtr& player : m_players) {
        if (player->PlayerId() == a_id) {
            return player;
        }
    }
    return nullptr;
}

// Runs with a window at most once: in the constructor when one was given, or after the fetch,
// which happens only while there is none. A second connection would handle each chosen deck twice.
void MapConfigFrame::followDeckChoice() {
    if (m_deckSelectionWindow != nullptr) {
        m_deckSelectionWindow->DeckList()->Connect(
            this, kel::basic::Keys::Signal().Selected,
            SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr& a_parameter) {
                onDeckSelectedSlot(a_parameter);
            }));
    }
}

// Notes the clicked entry first, since both the load's completion and the later deck selection
// look there to learn whom the deck is for.
void MapConfigFrame::showDeckSelection(const PlayerConfigListEntryPtr& a_entry) {
    m_lastClicked = a_entry;
    if (listedPlayer(a_entry->PlayerId()) == nullptr) {
        return;
    }
    m_deckLoading = kel::scene::SceneRequests::Push(StaticKey<"DeckSelection">(), true,
                                                    kel::scene::PushMode::Additive);
    if (m_deckLoading == nullptr) {
        return;
    }
    const std::weak_ptr<PlayerConfigListEntry> watched = a_entry;
    (void)kel::basic::WhenCompleted(
        m_deckLoading, this,
        SlotDelegate(SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            const PlayerConfigListEntryPtr entry = watched.lock();
            // If row A and then row B are clicked before the loads finish, A's slot finds B noted
            // and stops, and B's slot opens the window with B's faction.
            if (entry == nullptr || entry != m_lastClicked.lock()) {
                return;  // another row was clicked meanwhile
            }
            if (m_deckSelectionWindow == nullptr && m_deckChoice) {
                m_deckSelectionWindow = m_deckChoice();
                followDeckChoice();
            }
            // The player is looked up again because he may have been taken off the list while the
            // scene was loading.
            const PlayerConfigurationPtr player = listedPlayer(entry->PlayerId());
            if (m_deckSelectionWindow == nullptr || player == nullptr) {
                Logger::Error(kTag, "The deck choice is not loaded; no deck can be chosen");
                return;
            }
            m_deckSelectionWindow->Show(player->FactionType());
        }));
}

// The choice is closed before the row is examined, so it also goes away when the row holds no
// deck; the player then keeps the deck he had.
void MapConfigFrame::onDeckSelectedSlot(const BasicSignalParameterPtr&) {
    const PlayerConfigListEntryPtr entry = m_lastClicked.lock();
    if (entry == nullptr || m_deckSelectionWindow == nullptr) {
        return;
    }
    kel::scene::SceneRequests::Pop(StaticKey<"DeckSelection">(), kel::scene::PopMode::Hide);
    const auto row = std::dynamic_pointer_cast<deck::DeckEntry>(
        m_deckSelectionWindow->DeckList()->CurrentItem());
    if (row == nullptr || row->DeckConfiguration() == nullptr) {
        return;
    }
    const auto& deck = row->DeckConfiguration();
    const auto hero = std::dynamic_pointer_cast<herosystem::Hero>(row->Hero());
    kel::analytics::Tracker::Select(StaticKey<"DeckConfiguration">(),
                                    deck->Hero() + Key(deck->ConfigName()),
                                    kel::analytics::Tracker::Priority::Verbose);
    // The deck is set twice on purpose: the entry only displays it, while tryGameStart and
    // buildGameConfiguration read it from the listed player.
    entry->LoadDeck(deck, hero, m_unitLoader);
    if (const PlayerConfigurationPtr player = listedPlayer(entry->PlayerId())) {
        player->SetDeck(deck, hero);
    }
    (void)tryGameStart();
}

// Reports whether the match may start and also updates the screen, so calling it is not a mere
// query. The player count must equal the map's maximum exactly. Once it does, the configuration
// buttons are hidden, even while decks are still missing.
bool MapConfigFrame::tryGameStart() {
    if (static_cast<std::int32_t>(m_players.size()) != m_mapConfiguration->MaxPlayerCount()) {
        m_loadingIndicator->SetObjectEnabled(true);
        m_loadingIndicator->SetText("WAITING FOR PLAYERS");
        return false;
    }
    m_configButtonsParent->SetObjectEnabled(false);
    const auto& types = kel::game::unit::Keys::Player();
    for (const PlayerConfigurationPtr& player : m_players) {
        if (player->Deck() == nullptr) {
            // The first player without a deck in list order decides the text. If a network player
            // and then a human both lack one, the label speaks of waiting for players, although
            // the human could choose already.
            const bool own = player->PlayerType() == types.HumanPlayerType ||
                             player->PlayerType() == types.AIPlayerType;
            m_loadingIndicator->SetObjectEnabled(true);
            m_loadingIndicator->SetText(own ? "SELECT DECK" : "WAITING FOR PLAYERS TO SELECT DECK");
            return false;
        }
    }
    changeMode(MapConfigMode::StartGame);
    return true;
}

// Makes the match's own player objects from the listed ones. Although const, it changes the map,
// which is shared through a pointer: its start positions are reset before the players are added.
configuration::GameConfigurationPtr MapConfigFrame::buildGameConfiguration() const {
    m_mapConfiguration->ResetStartPositions();
    // Each player keeps the colour it is listed with.
    auto colors = std::make_shared<configuration::GameConfiguration::ColorQueue>();
    // The colours are queued in the same order as the AddPlayer calls below. If the list was
    // reordered to the Vuzu player before the Council player, the queue reads Vuzu, Council and
    // both keep their colour.
    for (const PlayerConfigurationPtr& listed : m_players) {
        colors->push_back(listed->Color());
    }
    std::shared_ptr<const kel::game::configuration::DeckConfigurationDB> decks;
    std::vector<herosystem::HeroPtr> heroes;
    // Without a deck window the game gets no deck database and an empty hero list; the decks
    // already chosen still reach it through the players.
    if (m_deckSelectionWindow != nullptr) {
        decks = m_deckSelectionWindow->DeckConfigurationDB();
        if (m_deckSelectionWindow->HeroDB() != nullptr) {
            heroes = m_deckSelectionWindow->HeroDB()->Heroes();
        }
    }
    auto game = KObject::Make<configuration::GameConfiguration>(StaticKey<"MapConfiguration">(),
                                                                m_mapConfiguration, nullptr, decks,
                                                                std::move(heroes), colors);
    for (const PlayerConfigurationPtr& listed : m_players) {
        // The listed id is passed on, so a player has the same id in the match as in the set-up.
        // When AddPlayer returns none, that player's deck is skipped and the loop goes on.
        if (const PlayerConfigurationPtr player = game->AddPlayer(
                listed->PlayerType(), listed->FactionType(), Key(), listed->PlayerId())) {
            player->SetDeck(listed->Deck(), listed->Hero());
        }
    }
    return game;
}

void MapConfigFrame::requestStartGameSlot(const BasicSignalParameterPtr&) {
    startGame();
}

// Checks readiness again instead of relying on the visible button. The flag, not the disabled
// button, blocks a second start, because Hide enables the button again.
void MapConfigFrame::startGame() {
    if (m_startingGame || !tryGameStart()) {
        return;
    }
    m_startingGame = true;
    m_startGameButton->SetObjectEnabled(false);
    // Must come before Hide, which clears m_players: built afterwards, the configuration would
    // have no players. The map stored here is the same object the game configuration refers to.
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance()) {
        store->InsertConfig(kel::game::map::MapConfiguration::kMapConfiguration(),
                            m_mapConfiguration);
        store->InsertConfig(configuration::GameConfiguration::kGameConfiguration(),
                            buildGameConfiguration());
    }
    Hide();
    kel::scene::SceneRequests::Pop(StaticKey<"DeckSelection">(), kel::scene::PopMode::Hide);
    (void)kel::scene::SceneRequests::Push(StaticKey<"Level1">(), false,
                                          kel::scene::PushMode::Single);
}

}  // namespace vandrel::lobby
