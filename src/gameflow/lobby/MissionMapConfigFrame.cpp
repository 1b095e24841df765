/*
 * Shows a mission with its map, outcomes and players, and starts the level once every player has a
 * deck. Show fills the controls and switches the start button off; each deck choice then runs
 * evaluateStartPossible, which may switch it on. A press leads through requestStartGameSlot to
 * startGame, which moves on to the level scene. The button's active state is thus the permission
 * to start, and m_startingGame keeps the scene change from running twice.
 */
#include "gameflow/lobby/MissionMapConfigFrame.h"

#include <algorithm>

#include "battlefield/game/map/Keys.h"
#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/Text.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "gameflow/missionsystem/MissionHelper.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::lobby {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;

// a_id is copied into the base and not moved, because the two list controls below still build
// their own ids from it.
MissionMapConfigFrame::MissionMapConfigFrame(
    Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
    kel::game::unit::IUnitLoaderPtr a_unitLoader)
    : AbstractMissionMapConfigFrame(a_id, std::move(a_deckSelectionWindow),
                                    std::move(a_unitLoader)),
      m_scrollArea(KObject::Make<kel::ui::ScrollArea>(StaticKey<"ScrollArea">())),
      m_startGameButton(
          KObject::Make<kel::ui::GraphicalTextButton>(StaticKey<"StartGameButton">())),
      m_mapNameLabel(KObject::Make<kel::ui::Label>(StaticKey<"MapLabel">())),
      m_mapDescriptionLabel(KObject::Make<kel::ui::Label>(StaticKey<"MapDescription">())),
      m_gainList(
          KObject::Make<kel::ui::controls::AbstractListControl>(a_id + StaticKey<"GainList">())),
      m_painList(
          KObject::Make<kel::ui::controls::AbstractListControl>(a_id + StaticKey<"PainList">())) {
    m_startGameButton->Label()->SetText(Translator::Translation(translation::Keys::UI().ButtonStart,
                                                                translation::Keys::Namespace().UI));
    m_startGameButton->Connect(this, kel::ui::Keys::Signal::Input().Released,
                               SlotDelegate(kel::basic::SlotGuard(this),
                                            [this](const BasicSignalParameterPtr& a_parameter) {
                                                requestStartGameSlot(a_parameter);
                                            }));
}

// Sizes the map by its lanes: up to 3 is small, 4 is medium, 5 or more is large. Example: an
// extent of 3 lanes and 7 nodes gives "small", then 3 with the lane type's path and an "S", then 7
// with the node type's path and an "S", each on its own line.
std::string MissionMapConfigFrame::MapDescription(const kel::game::map::MapConfiguration& a_map) {
    const auto& largest = a_map.MaxIndexSize();
    const auto& types = kel::game::map::Keys::Type();
    const char* size = largest.LaneIndex <= 3   ? "small\n"
                       : largest.LaneIndex == 4 ? "medium\n"
                                                : "large\n";
    return std::string(size) + kel::ToText(largest.LaneIndex) + " " + types.Lane.FullPath() +
           "S\n" + kel::ToText(largest.NodeIndex) + " " + types.Node.FullPath() + "S\n";
}

void MissionMapConfigFrame::Show() {
    AbstractMissionMapConfigFrame::Show();
    // Comes before the players are added, so a button left active by an earlier showing does not
    // carry over.
    resetStartButton();
    const auto& mission = Mission();
    // Mission, map and game configuration are checked one by one; a missing one leaves its
    // controls as they were and the rest is still filled.
    if (mission != nullptr) {
        m_startGameButton->Icon()->Load(ui::UIResourceController::Instance().Icon(
            Key("Mission") + mission->MissionType()));
        m_mapNameLabel->SetText(
            Translator::Translation(mission->Id(), translation::Keys::Namespace().Mission));
        m_gainList->Load(missionsystem::MissionHelper::OutcomeModel(mission->GainStats()));
        m_painList->Load(missionsystem::MissionHelper::OutcomeModel(mission->PainStats()));
    }
    if (MapConfiguration() != nullptr) {
        m_mapDescriptionLabel->SetText(MapDescription(*MapConfiguration()));
    }
    if (GameConfiguration() == nullptr) {
        return;
    }
    const auto players = GameConfiguration()->Players();
    // The position in the list decides the side: with three players, index 0 goes to the player
    // list and 1 and 2 go to the enemy list.
    for (std::size_t i = 0; i < players.size(); ++i) {
        (void)addPlayerConfig(players[i],
                              i == 0 ? PlayerConfigListFrame() : EnemyConfigListFrame());
    }
}

// The counterpart of evaluateStartPossible, which only switches the button on. Colour and active
// state are set together so that the look matches what a press does.
void MissionMapConfigFrame::resetStartButton() {
    m_startGameButton->SetActive(false);
    m_startGameButton->SetColor(ui::Keys::Colors().GrayScaleUnselected);
    m_startGameButton->Label()->SetText(Translator::Translation(translation::Keys::UI().ButtonStart,
                                                                translation::Keys::Namespace().UI));
}

void MissionMapConfigFrame::Hide() {
    AbstractMissionMapConfigFrame::Hide();
    // The next showing begins at the same scroll position, wherever the list was left.
    m_scrollArea->SetNormalizedVerticalPosition(0.0F);
}

// The base slot runs first so that the check below sees the deck just chosen.
void MissionMapConfigFrame::onDeckSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    AbstractMissionMapConfigFrame::onDeckSelectedSlot(a_parameter);
    evaluateStartPossible();
}

// Leaves the button unchanged when a condition is not met. With a MaxPlayerCount of 2 and one
// player listed it returns early; with two it goes on to the decks.
void MissionMapConfigFrame::evaluateStartPossible() {
    const auto& players = PlayerConfigurations();
    // The empty list is ruled out explicitly, because all_of gives true for an empty range.
    if (MapConfiguration() == nullptr || players.empty() ||
        static_cast<std::int32_t>(players.size()) != MapConfiguration()->MaxPlayerCount()) {
        return;
    }
    const bool decks = std::all_of(players.begin(), players.end(), [](const auto& a_player) {
        return a_player->Deck() != nullptr;
    });
    if (decks) {
        m_startGameButton->SetColor(ui::Keys::Colors().Yellow);
        m_startGameButton->SetActive(true);
    }
}

void MissionMapConfigFrame::requestStartGameSlot(const BasicSignalParameterPtr&) {
    // The signal can arrive while the button is inactive, so the permission is checked here and
    // not left to the control.
    if (m_startGameButton->Active()) {
        startGame();
    }
}

void MissionMapConfigFrame::startGame() {
    if (m_startingGame) {
        return;
    }
    // Set before any of the steps below, so a call that comes back here during the scene change
    // returns at once.
    m_startingGame = true;
    prepareSceneTransfer();
    // The game configuration and the mission may each be absent. Those present drop their
    // connections before the scenes change.
    if (GameConfiguration() != nullptr) {
        GameConfiguration()->DisconnectEstablishedConnections();
    }
    if (Mission() != nullptr) {
        Mission()->DisconnectEstablishedConnections();
    }
    // The deck selection is taken off before the level is pushed, so it does not remain on top of
    // the level.
    kel::scene::SceneRequests::Pop(StaticKey<"DeckSelection">(), kel::scene::PopMode::Hide);
    (void)kel::scene::SceneRequests::Push(StaticKey<"Level1">(), false,
                                          kel::scene::PushMode::Single);
}

}  // namespace vandrel::lobby
