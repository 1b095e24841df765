// Step 18 of the journey: the person meets a second game over the relay. A `vandrel-relay`
// listens on a free loopback port and the window's game is pointed at it; by taps the mission
// terminal, the first Multiplayer mission's marker (the one the other game takes too) and its
// briefing open the network lobby, where the person waits alone in the relay's room. Then a
// headless `vandrel --autoplay network` (the Vuzu, its own data folder) comes; the two meet
// and each sees the other's deck; the person chooses his and starts; the match is played to
// its end, the person building a unit in his first turn and ending each of his turns on the
// skip points until his hero falls; the end dialog's return leads back to the room. The other
// game exits 0 with its result line, and both ends agree on the winner, the battlefield's
// final state and the mission. Both child processes are killed on every way out; every wait
// is bounded in frames and in time.

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "../../GameProcess.h"
#include "JourneyLegs.h"
#include "battlefield/game/unit/Keys.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "gameflow/autoplay/Autoplay.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/engine/LobbyViews.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"

namespace journey {

namespace {

using kel::structure::Key;
using Wall = std::chrono::steady_clock;

constexpr Color kLobbyCard{0.32F, 0.38F, 0.50F, 1.0F};

// The other game: `vandrel --autoplay network` run by a thread of its own to its end (killed
// past its time); killed at once when the leg leaves before it ended.
class OtherGame {
public:
    OtherGame(const std::filesystem::path& a_data, const std::string& a_relay) {
        std::filesystem::remove_all(a_data);
        apptest::GameOptions options{a_data, apptest::kBuildResources};
        options.arguments = {"--autoplay", "network", "--faction", "Vuzu", "--relay", a_relay,
                             "--step-timeout", "60"};
        m_thread = std::thread([this, options] {
            m_run = apptest::RunGame(options, std::chrono::seconds(200),
                                     [this](pid_t a_child, const std::string&) {
                                         m_child.store(a_child);
                                     });
            m_done.store(true);
        });
    }
    ~OtherGame() {
        // The game prints its relay first thing, so its process id is known soon.
        const auto deadline = Wall::now() + std::chrono::seconds(10);
        while (!m_done.load() && m_child.load() <= 0 && Wall::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!m_done.load() && m_child.load() > 0) {
            kill(m_child.load(), SIGKILL);
        }
        m_thread.join();
    }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    // Waits up to the time for its end; its run when it ended, else none.
    const apptest::GameRun* Ended(std::chrono::seconds a_limit) {
        const auto deadline = Wall::now() + a_limit;
        while (!m_done.load() && Wall::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return m_done.load() ? &m_run : nullptr;
    }

private:
    std::atomic<pid_t> m_child{-1};
    std::atomic<bool> m_done{false};
    apptest::GameRun m_run;
    std::thread m_thread;
};

// Gives the game's connector back the client it had when the leg leaves.
class RelayUse {
public:
    RelayUse(JourneyWindow& a_journey, std::uint16_t a_port)
        : m_previous(a_journey.UseRelay("127.0.0.1", a_port)) {}
    ~RelayUse() {
        if (auto* connector = kel::network::NetworkConnector::Instance()) {
            connector->SetClient(m_previous);
        }
    }
    RelayUse(const RelayUse&) = delete;
    RelayUse& operator=(const RelayUse&) = delete;

private:
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> m_previous;
};

// Runs frames until the condition holds, at most the frames and the seconds; whether it holds.
template <class Condition>
bool Await(JourneyWindow& a_journey, Condition a_condition, int a_frames, int a_seconds) {
    const auto deadline = Wall::now() + std::chrono::seconds(a_seconds);
    for (int frame = 0; frame < a_frames && Wall::now() < deadline && !a_condition(); ++frame) {
        a_journey.Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the relay's turn
    }
    return a_condition();
}

// The line an autoplay run ends with; empty when it printed none.
std::string ResultLine(const std::string& a_out) {
    static const std::regex line(R"((^|\n)(autoplay: [^\n]*))");
    std::smatch found;
    return std::regex_search(a_out, found, line) ? found[2].str() : std::string();
}

// The end of a program's log, enough to say why it stopped.
std::string Tail(const std::string& a_text) {
    constexpr std::size_t kKept = 2000;
    return a_text.size() > kKept ? a_text.substr(a_text.size() - kKept) : a_text;
}

bool Near(const SDL_Color& a_seen, Color a_color) {
    const auto channel = [](Uint8 a_value, float a_wanted) {
        return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
    };
    return channel(a_seen.r, a_color.r) && channel(a_seen.g, a_color.g) &&
           channel(a_seen.b, a_color.b);
}

// How many pixels of the colour the object's screen rectangle holds (within the screen).
int CountIn(const Screenshot& a_shot, const platform::SceneObject* a_object, Color a_color) {
    if (a_object == nullptr) {
        return 0;
    }
    const Rect rect = platform::RectTransform::ScreenRectOf(*a_object);
    const float x = std::max(rect.x, 0.0F);
    const float y = std::max(rect.y, 0.0F);
    const Rect screen{x, y, std::min(rect.Right(), static_cast<float>(kWidth)) - x,
                      std::min(rect.Top(), static_cast<float>(kHeight)) - y};
    if (screen.width <= 0.0F || screen.height <= 0.0F) {
        return 0;
    }
    return a_shot.Count(screen, [a_color](const SDL_Color& a_seen) { return Near(a_seen, a_color); });
}

// The mission terminal, the first Multiplayer mission's marker, its start and the briefing's
// start: the network lobby's frame (held: the level unloads the lobby's scene); none when a
// step fails.
std::shared_ptr<vandrel::lobby::NetworkMissionMapConfigFrame> OpenNetworkLobby(
    JourneyWindow& a_journey) {
    Check(a_journey.OpenTerminal(Key("MissionMap")),
          "a tap on the mission terminal opens the map");
    vandrel::missionsystem::MissionMapSceneEntry* map = nullptr;
    Check(a_journey.RunUntil([&] {
        map = a_journey.Engine().FindObjectOfType<vandrel::missionsystem::MissionMapSceneEntry>();
        return map != nullptr && map->Window() != nullptr && map->Controller() != nullptr &&
               !map->Window()->MissionTargetSystem()->TargetViews().empty();
    }),
          "the map offers its missions");
    if (map == nullptr || map->Window() == nullptr || map->Controller() == nullptr) {
        return nullptr;
    }
    a_journey.Host().Run(5);
    // The other game takes the first Multiplayer mission of the map's list: so does the person.
    Key mission;
    for (const auto& offered : map->Controller()->AvailableMissions()) {
        if (mission == Key() && offered != nullptr &&
            offered->MissionType() == vandrel::missionsystem::Keys::Types().Multiplayer) {
            mission = offered->Id();
        }
    }
    auto* marker = mission != Key() ? a_journey.MissionMarker(mission) : nullptr;
    Check(marker != nullptr, "the map shows a Multiplayer mission's marker");
    if (marker == nullptr) {
        return nullptr;
    }
    Check(marker->MissionView()->Color() == Key("Color.Magenta"),
          "the Multiplayer marker has its kind's colour");
    if (const std::string path = a_journey.Shot("network_map"); !path.empty()) {
        const Screenshot shot(path);
        const platform::Vector2 at = Middle(marker->Object());
        Check(shot.Loaded() && shot.Count({std::clamp(at.x - 20.0F, 0.0F, 760.0F),
                                           std::clamp(at.y - 20.0F, 0.0F, 560.0F), 40, 40},
                                          [](const SDL_Color& a_c) {
                                              return a_c.r > 180 && a_c.b > 180 && a_c.g < 100;
                                          }) > 50,
              "the Multiplayer marker is drawn magenta");
    }
    Check(a_journey.Tap(marker->Object()) &&
              a_journey.ClickViewOf(marker->MissionView()->StartButton()),
          "the marker and its start button are on screen");
    const auto& briefing = map->Window()->MissionDetailWindow();
    Check(a_journey.RunUntil([&] { return briefing->ObjectEnabled(); }, 30) &&
              briefing->Mission() != nullptr && briefing->Mission()->Id() == mission,
          "the start opens the mission's briefing");
    Check(a_journey.ClickViewOf(briefing->ApplyButton()), "the briefing's start is on screen");
    std::shared_ptr<vandrel::lobby::NetworkMissionMapConfigFrame> lobby;
    Check(a_journey.RunUntil([&] {
        for (auto* entry : a_journey.Engine()
                               .FindObjectsOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>()) {
            if (entry->Id() == Key("NetworkMissionMapConfiguration")) {
                lobby = std::dynamic_pointer_cast<vandrel::lobby::NetworkMissionMapConfigFrame>(
                    entry->Frame());
            }
        }
        return lobby != nullptr && lobby->ObjectEnabled();
    }),
          "the briefing's start opens the network lobby");
    return lobby;
}

// The index of the player of the type in the lobby's configurations; none (-1) without one.
int PlayerOfType(const vandrel::lobby::NetworkMissionMapConfigFrame& a_lobby, const Key& a_type) {
    const auto& players = a_lobby.PlayerConfigurations();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i] != nullptr && players[i]->PlayerType() == a_type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The lobby's row of the player; none without one.
vandrel::lobby::PlayerConfigListEntryPtr EntryOf(
    const vandrel::lobby::NetworkMissionMapConfigFrame& a_lobby, int a_player) {
    if (a_player < 0) {
        return nullptr;
    }
    const Key& id = a_lobby.PlayerConfigurations()[static_cast<std::size_t>(a_player)]->PlayerId();
    for (const auto& entry : a_lobby.PlayerEntries()) {
        if (entry != nullptr && entry->PlayerId() == id) {
            return entry;
        }
    }
    return nullptr;
}

// The person's row opens the deck choice; the first deck is chosen (a copy bought first when
// it has none); the deck chosen, none when no step reached it.
Key ChooseDeck(JourneyWindow& a_journey, vandrel::lobby::NetworkMissionMapConfigFrame& a_lobby,
               const vandrel::lobby::PlayerConfigListEntryPtr& a_own, int a_person) {
    Check(a_journey.ClickViewOf(a_own->SelectButton()), "the person's row is on screen");
    const auto& decks = *a_lobby.DeckSelectionWindow();
    Check(a_journey.RunUntil([&] { return decks.ObjectEnabled() && !decks.Decks().empty(); }),
          "the person's row opens the deck choice");
    if (decks.Decks().empty()) {
        return {};
    }
    a_journey.Host().Run(5);
    const auto chosen = decks.Decks().front();
    const Key deck = chosen->DeckConfiguration()->ConfigId();
    if (std::max<std::int64_t>(a_journey.StoredStock(deck), 0) < 1) {
        Check(a_journey.BuyDeckCopy(decks, chosen), "a copy of the deck is bought in the lobby");
    }
    Check(a_journey.ClickViewOf(chosen->SelectButton()), "the deck's select button is on screen");
    Check(a_journey.RunUntil([&] {
        return a_lobby.PlayerConfigurations()[static_cast<std::size_t>(a_person)]->Deck() !=
                   nullptr &&
               !decks.ObjectEnabled();
    }),
          "the person's deck is chosen and the choice closes");
    return deck;
}

}  // namespace

bool NetworkLeg(JourneyWindow& a_journey) {
    const apptest::Relay relay;
    Check(relay.Port().has_value(), "the relay listens on loopback: " + relay.Said());
    if (!relay.Port().has_value()) {
        return a_journey.AtBridge();
    }
    const auto port = static_cast<std::uint16_t>(*relay.Port());
    std::optional<OtherGame> other;  // started once the person waits in the lobby
    const RelayUse use(a_journey, port);

    // The network lobby: the person waits in the relay's room; the other game comes, and the
    // two see each other's decks.
    const auto lobby = OpenNetworkLobby(a_journey);
    if (lobby == nullptr) {
        return false;
    }
    // Alone in the room the status stays up (it goes once the other player is there).
    const auto& status = lobby->LoadingIndicator();
    Check(Await(
              a_journey,
              [] {
                  const auto* connector = kel::network::NetworkConnector::Instance();
                  return connector != nullptr &&
                         connector->RoomState() == kel::network::Keys::Room().Joined;
              },
              3000, 30),
          "the lobby joins a room at the relay");
    Check(status->ObjectEnabled() && status->Text() == "JOINING",
          "alone in the room the lobby shows its status: " + status->Text());
    a_journey.Host().Run(2);
    if (const std::string path = a_journey.Shot("network_waiting"); !path.empty()) {
        const Screenshot shot(path);
        const platform::SceneObject* label = a_journey.ViewOf(status);
        Check(label != nullptr && shot.Loaded() &&
                  shot.Count(platform::RectTransform::ScreenRectOf(*label), Bright) > 20,
              "the lobby's status is drawn");
    }
    Check(PlayerOfType(*lobby, kel::game::unit::Keys::Player().NetworkPlayerType) < 0 &&
              !lobby->StartGameButton()->Active(),
          "nobody else is listed and no start is offered");
    other.emplace(a_journey.Data().string() + "_other", "127.0.0.1:" + std::to_string(port));
    const auto& types = kel::game::unit::Keys::Player();
    Check(Await(a_journey,
                [&] {
                    const int peer = PlayerOfType(*lobby, types.NetworkPlayerType);
                    return peer >= 0 && EntryOf(*lobby, peer) != nullptr &&
                           lobby->PlayerConfigurations()[static_cast<std::size_t>(peer)]->Deck() !=
                               nullptr;
                },
                6000, 90),
          "the other game comes into the lobby with its deck");
    const int person = PlayerOfType(*lobby, types.HumanPlayerType);
    const int peer = PlayerOfType(*lobby, types.NetworkPlayerType);
    const auto own = EntryOf(*lobby, person);
    const auto theirs = EntryOf(*lobby, peer);
    if (own == nullptr || theirs == nullptr) {
        Check(false, "the lobby lists the person and the other player");
        return false;
    }
    a_journey.Host().Run(10);
    const auto& peerPlayer = *lobby->PlayerConfigurations()[static_cast<std::size_t>(peer)];
    Check(peerPlayer.FactionType() == Key("Vuzu") && peerPlayer.Hero() != nullptr,
          "the other player is the Vuzu with the hero of his deck");
    Check(!theirs->DeckCards()->Items().empty(), "the other player's deck is listed");
    Check(!lobby->StartGameButton()->Active(), "no start before the person's deck");
    if (const std::string path = a_journey.Shot("network_lobby"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && CountIn(shot, a_journey.ViewOf(theirs), kLobbyCard) > 500,
              "the other player's deck's cards are drawn in his row");
        Check(shot.Loaded() && CountIn(shot, a_journey.ViewOf(own),
                                       vandrel::lobby::scenes::kPlayerRow) > 5000,
              "the person's row is drawn");
    }
    const Key deck = ChooseDeck(a_journey, *lobby, own, person);
    if (deck == Key()) {
        return false;
    }
    const std::int64_t stock = a_journey.StoredStock(deck);
    const std::string mission =
        lobby->Mission() != nullptr ? lobby->Mission()->Id().FullPath() : std::string("?");
    const std::int64_t rad = a_journey.StoredRad();
    Check(Await(a_journey, [&] { return lobby->StartGameButton()->Active(); }, 600, 30),
          "with both decks the start is offered");
    if (const std::string path = a_journey.Shot("network_ready"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && CountIn(shot, a_journey.ViewOf(own), kLobbyCard) > 500,
              "the person's deck's cards are drawn in his row");
        const platform::SceneObject* start = a_journey.ViewOf(lobby->StartGameButton());
        Check(start != nullptr && shot.Loaded() &&
                  shot.Count(platform::RectTransform::ScreenRectOf(*start),
                             [](const SDL_Color& a_c) {
                                 return a_c.r > 200 && a_c.g > 160 && a_c.b < 110;
                             }) > 1000,
              "the start button turns yellow");
    }
    Check(a_journey.ClickViewOf(lobby->StartGameButton()), "the start button is on screen");

    // The match: both devices load the level and start once both are ready.
    vandrel::level::LevelSceneEntry* level = nullptr;
    vandrel::hud::GameUISceneEntry* gameUI = nullptr;
    Check(Await(
              a_journey,
              [&] {
                  level = a_journey.Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
                  gameUI = a_journey.Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
                  return level != nullptr && level->Controller() != nullptr && gameUI != nullptr &&
                         gameUI->MadeUI() != nullptr &&
                         level->Controller()->GetState() !=
                             vandrel::level::GameController::State::Created &&
                         level->Controller()->RoundSystem() != nullptr &&
                         level->Controller()->RoundSystem()->ActivePlayerInput() != nullptr;
              },
              3000, 60),
          "the start loads the level and the network match begins");
    if (level == nullptr || level->Controller() == nullptr || gameUI == nullptr ||
        gameUI->MadeUI() == nullptr || level->Controller()->RoundSystem() == nullptr) {
        return false;
    }
    Check(std::max<std::int64_t>(a_journey.StoredStock(deck), 0) == stock - 1,
          "the start uses up one copy of the person's deck");
    vandrel::level::GameController* controller = level->Controller().get();
    const auto& ui = *gameUI->MadeUI();
    const auto& window = *ui.Hud()->Window();
    const auto& players = controller->Configuration()->Players();
    const auto& inputs = controller->PlayerInputs();
    kel::game::input::IInputSystemPtr mine;
    for (std::size_t i = 0; i < players.size() && i < inputs.size(); ++i) {
        if (players[i]->PlayerType() == types.HumanPlayerType) {
            mine = inputs[i];
        }
    }
    Check(inputs.size() == 2U && mine != nullptr, "the match has the person and the other player");

    // The person's first turn: a unit built from the first card by pushing out its handle, a
    // command the other game plays too. The turn's pieces show once the turn has begun, which
    // on a loaded machine can be some frames after the device is active.
    Check(Await(a_journey,
                [&] { return controller->RoundSystem()->ActivePlayerInput() == mine; }, 3000, 60),
          "the person's turn comes");
    const auto& buildButton = window.ButtonFunctionBar()->BuildUnitButton();
    (void)Await(
        a_journey,
        [&] {
            return ui.Controller()->Mode() != vandrel::gameui::GameUIMode::Non &&
                   a_journey.ViewOf(buildButton) != nullptr;
        },
        300, 10);
    if (const std::string path = a_journey.Shot("network_match"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({700, 555, 90, 34}, Bright) > 20,
              "the countdown is drawn");
    }
    const auto faction = mine != nullptr ? mine->Player() : nullptr;
    if (faction != nullptr && controller->RoundSystem()->ActivePlayerInput() == mine) {
        const std::size_t built = faction->BuildUnits().Count();
        const auto inBuild = [&] {
            return ui.Controller()->Mode() == vandrel::gameui::GameUIMode::Build;
        };
        for (int tap = 0; tap < 3 && !inBuild(); ++tap) {
            (void)a_journey.ClickViewOf(buildButton);
            (void)Await(a_journey, inBuild, 30, 5);
        }
        const auto& cards = window.BuildUnitFrame()->BuildCards();
        Check(ui.Controller()->Mode() == vandrel::gameui::GameUIMode::Build && !cards.empty(),
              "the build mode offers cards");
        const auto card = cards.empty() ? nullptr : cards.front();
        Check(card != nullptr && a_journey.ClickViewOf(card->SelectButton()),
              "the card's face is on screen");
        const platform::SceneObject* strip =
            card != nullptr ? a_journey.ViewOf(card->DragButton()) : nullptr;
        const auto* drag =
            strip != nullptr ? strip->GetBehavior<kel::ui::engine::DragButtonControlKBehavior>()
                             : nullptr;
        if (drag != nullptr && drag->SwipeImage() != nullptr) {
            const platform::Vector2 handle = Middle(drag->SwipeImage()->Object());
            a_journey.Drag(handle.x, handle.y, 0.0F,
                           vandrel::hud::scenes::kBuildDragDistance + 30.0F);
        }
        Check(faction->BuildUnits().Count() == built + 1, "the handle pushed out builds the unit");
    }

    // The person ends each of his turns on the skip points until the match ends.
    const auto deadline = Wall::now() + std::chrono::seconds(150);
    for (int frame = 0; frame < 40000 && !ui.Controller()->Ended() && Wall::now() < deadline;
         ++frame) {
        const auto& match = controller->NetworkMatch();
        if (match != nullptr && match->GetState() == kel::network::NetworkMatch::State::Ended) {
            break;
        }
        if (controller->RoundSystem()->ActivePlayerInput() == mine && frame % 4 == 0 &&
            a_journey.ClickPip(window)) {
            continue;
        }
        a_journey.Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Check(ui.Controller()->Ended() && controller->EndState().has_value(),
          "the match is played to its end: " +
              (controller->NetworkMatch() != nullptr ? controller->NetworkMatch()->Message()
                                                     : std::string()));
    if (!controller->EndState().has_value()) {
        return false;
    }
    const std::string winner = vandrel::autoplay::Winner(*controller->EndState());
    const std::string state = kel::match::HexHash(controller->EndState()->Hash());
    const auto* dialog = ui.Hud()->EndDialog().get();
    Check(dialog != nullptr && dialog->ObjectEnabled(), "the end dialog shows");
    if (const std::string path = a_journey.Shot("network_end"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({160, 120, 480, 360}, Bright) > 50,
              "the end dialog is drawn with its texts");
    }
    const bool won = winner == players[static_cast<std::size_t>(
                                   std::find(inputs.begin(), inputs.end(), mine) - inputs.begin())]
                                   ->PlayerId()
                                   .FullPath();
    Check(dialog != nullptr && dialog->Failed() == !won,
          "the end dialog says whether the person's hero stands");

    // The other game ends with its line; both ends agree.
    const apptest::GameRun* run = other->Ended(std::chrono::seconds(30));
    const std::string line = run != nullptr ? ResultLine(run->out) : std::string();
    Check(run != nullptr && run->exited && run->exitCode == 0 && !line.empty(),
          "the other game exits 0 with its result line" +
              (run != nullptr && run->exitCode != 0 ? ": " + line + "\n" + Tail(run->err)
                                                    : std::string()));
    std::printf("the other game: %s; here: winner %s, state %s\n", line.c_str(), winner.c_str(),
                state.c_str());
    Check(line.rfind("autoplay: winner " + winner + ", ", 0) == 0,
          "both ends have the same winner");
    Check(line.find(", state " + state + ", mission " + mission) != std::string::npos,
          "both ends have the same final state of the same mission");

    // Back to the room: the end dialog's return.
    Check(dialog != nullptr && a_journey.ClickViewOf(dialog->ApplyButton()),
          "the end dialog's return is on screen");
    Check(a_journey.BackInRoom(), "the return leads back to the room");
    Check(a_journey.StoredRad() == rad, "the network match credits no Rad");
    return a_journey.AtBridge();
}

}  // namespace journey
