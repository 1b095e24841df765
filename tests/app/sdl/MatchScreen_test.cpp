// A person's turns in a real window against a playing computer, played by pointer events pushed
// into SDL's queue on the "GameUI" scene (its HUD, build cards, target views and gesture area)
// over a match on the shipped content, its map spread on the ground under the level's cameras
// (at the first turn every node and entry of the lanes is drawn where the main camera sees it,
// clear of the HUD's pieces, the lanes spread over the width between the mini map and the Rad
// view, and both heroes on their slots, filling them; a built unit's label and the hero's beside
// it apart and readable; each offered target view stands
// over its target, which shows through it, and is tapped there), whose computer side plays
// through the turn queue: the
// hero selected at the start, the build mode opened and cancelled by the cancelable point, the
// ability mode's cards shown and cancelled, the hero's gain collected by the Rad view's strip, a
// card picked and its handle pushed out, the level-up button and its strip (or the HUD's word
// why not), the turn ended on the skip points; the computer's
// turn; a swipe to the built unit, the move mode, an offered node and the move button; then
// turn after turn (the hero building, the built units stepping forward, every unit trying the
// attack mode, the points skipped) until the attack mode offers a unit, which is tapped and
// attacked. The computer plays its turn within the command that ends the person's, so its turn
// leaves no frame to shoot; its HUD is hud_screen's. Each
// mode's screenshot is checked for the pieces that mode shows: the function bar's buttons, the
// countdown, the build cards, the target row and its chosen view. Exits 0 when every check
// holds, 1 when one fails, 77 (skipped) without a display.
//
// Usage: test_match_screen SCREENSHOT_PREFIX

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "HudScreenMatch.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/engine/ActorTargetViewKBehavior.h"
#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/basic/KObject.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/BattlefieldLayout.h"
#include "gameflow/hud/scenes/GameScenes.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "gameflow/hud/scenes/TargetViewLayout.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"

namespace {

using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::Screenshot;
using screenchecks::Shoot;
using vandrel::gameui::GameUIMode;
using vandrel::hud::engine::ButtonFunctionBarKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;
namespace hud = vandrel::hud::scenes;
namespace targets = kel::game::target::engine;

// A press, a move to the end in even steps (a frame each) and a release, as a finger drags.
void Drag(platform::sdl::SdlHost& a_host, platform::Vector2 a_from, platform::Vector2 a_to,
          int a_steps) {
    screenchecks::PushMouse(SDL_MOUSEMOTION, a_from.x, a_from.y);
    a_host.Run(1);
    screenchecks::PushMouse(SDL_MOUSEBUTTONDOWN, a_from.x, a_from.y);
    a_host.Run(1);
    for (int i = 1; i <= a_steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(a_steps);
        screenchecks::PushMouse(SDL_MOUSEMOTION, a_from.x + (a_to.x - a_from.x) * t,
                                a_from.y + (a_to.y - a_from.y) * t);
        a_host.Run(1);
    }
    screenchecks::PushMouse(SDL_MOUSEBUTTONUP, a_to.x, a_to.y);
    a_host.Run(2);
}

bool ClickObject(platform::sdl::SdlHost& a_host, const platform::SceneObject* a_object) {
    if (a_object == nullptr || !a_object->ActiveInHierarchy()) {
        return false;
    }
    const platform::Vector2 middle = screenchecks::Middle(*a_object);
    screenchecks::Click(a_host, middle.x, middle.y);
    return true;
}

const platform::SceneObject* ChildNamed(const platform::SceneObject& a_root, const char* a_name) {
    for (std::size_t i = 0; i < a_root.ChildCount(); ++i) {
        if (a_root.Child(i)->Name() == a_name) {
            return a_root.Child(i);
        }
    }
    return nullptr;
}

// The offered target views of the kind, left to right.
template <class V>
std::vector<V*> Offered(platform::Engine& a_engine) {
    std::vector<V*> views;
    for (V* view : a_engine.FindObjectsOfType<V>()) {
        if (typeid(*view) == typeid(V) && view->TargetView() != nullptr &&
            view->Object().ActiveInHierarchy()) {
            views.push_back(view);
        }
    }
    std::sort(views.begin(), views.end(), [](const V* a_left, const V* a_right) {
        return platform::RectTransform::ScreenRectOf(a_left->Object()).x <
               platform::RectTransform::ScreenRectOf(a_right->Object()).x;
    });
    return views;
}

// How many pixels of the colour the rectangle holds.
int CountOf(const Screenshot& a_shot, const platform::Rect& a_rect, platform::Color a_color) {
    const auto near = [a_color](const SDL_Color& a_seen) {
        const auto channel = [](Uint8 a_value, float a_wanted) {
            return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
        };
        return channel(a_seen.r, a_color.r) && channel(a_seen.g, a_color.g) &&
               channel(a_seen.b, a_color.b);
    };
    return a_shot.Count(a_rect, near);
}

bool Overlap(const platform::Rect& a_one, const platform::Rect& a_other) {
    return a_one.x < a_other.Right() && a_other.x < a_one.Right() && a_one.y < a_other.Top() &&
           a_other.y < a_one.Top();
}

// Whether the rectangle holds pixels of the colour (a few at least).
bool Shows(const Screenshot& a_shot, const platform::Rect& a_rect, platform::Color a_color) {
    return CountOf(a_shot, a_rect, a_color) > 20;
}

class MatchRun {
public:
    MatchRun(screenchecks::HudScreenMatch& a_match, const std::string& a_prefix)
        : m_match(a_match), m_prefix(a_prefix), m_engine(a_match.engine), m_host(*a_match.host) {}

    int Run() {
        if (!setUp()) {
            return 0;
        }
        const auto& person = m_match.book->sides[0];
        const auto& input = m_match.match.inputs[0];
        const auto hero = person->Hero();
        Check(input->CurrentActor() == hero, "the turn starts on the hero");
        shot("hero", "the hero selected", "BAMT", true, [&](const Screenshot& a_shot) {
            checkBattlefield(a_shot);
            Check(!Shows(a_shot, {hud::kBuildList.x, hud::kBuildList.y, hud::kBuildList.width,
                                  hud::kBuildList.height},
                         hud::kBuildCard),
                  "the hero selected: no card is drawn before the build mode");
        });
        Check(window().PlayerNameLabel()->Text() == person->Id().FullPath(), "the person's name");

        // The build mode, cancelled by the cancelable point, then a card dragged out.
        Check(ClickObject(m_host, &bar().BuildUnitButtonView()->Object()),
              "the build button is clicked");
        Check(mode() == GameUIMode::Build, "the build button opens the build mode");
        const auto cards = buildCards();
        Check(!cards.empty(), "the build mode shows the cards");
        shot("build", "build mode", "----", true, [&](const Screenshot& a_shot) {
            for (const auto* card : cards) {
                Check(Shows(a_shot, platform::RectTransform::ScreenRectOf(card->Object()),
                            hud::kBuildCard),
                      "build mode: a card is drawn");
            }
        });
        Check(clickPip(), "the cancelable point is clicked");
        Check(mode() == GameUIMode::CameraMovement, "the cancelable point cancels the build mode");
        shot("rest", "back at rest", "BAMT", true, [&](const Screenshot& a_shot) {
            Check(!Shows(a_shot, {hud::kBuildList.x, hud::kBuildList.y, hud::kBuildList.width,
                                  hud::kBuildList.height},
                         hud::kBuildCard),
                  "back at rest: no card is drawn");
        });
        // The ability mode shows the hero's ability cards in the card row; cancelled.
        Check(ClickObject(m_host, &bar().AbilityButtonView()->Object()),
              "the ability button is clicked");
        Check(mode() == GameUIMode::Ability, "the ability button opens the ability mode");
        const auto abilities = cardsIn("PerformAbilityList");
        Check(!abilities.empty(), "the ability mode shows the hero's ability cards");
        shot("ability", "ability mode", "----", true, [&](const Screenshot& a_shot) {
            for (const auto* card : abilities) {
                Check(Shows(a_shot, platform::RectTransform::ScreenRectOf(card->Object()),
                            hud::kBuildCard),
                      "ability mode: an ability card is drawn");
            }
        });
        Check(clickPip(), "the cancelable point cancels the ability mode");
        Check(mode() == GameUIMode::CameraMovement && cardsIn("PerformAbilityList").empty(),
              "back at rest the ability cards are gone");

        // The hero's gain, collected by pushing the Rad view's gain strip up.
        const std::int32_t radBefore = person->RAD();
        Check(pushHandle("RadGenerateButton"), "the hero's gain strip is shown");
        Check(person->RAD() > radBefore, "the gain strip pushed up collects the hero's gain");

        Check(build(), "the card dragged out builds the unit");
        Check(mode() == GameUIMode::CameraMovement, "the build goes back to rest");
        kel::game::unit::ActorPtr built;
        for (const auto& [id, unit] : person->BuildUnits()) {
            if (unit != hero) {
                built = unit;
            }
        }
        checkNeighbourLabels(hero, built);

        // The level-up button: the level-up mode with its drag strip, pushed up; the hero goes
        // up a level, or the HUD says why not.
        Check(ClickObject(m_host, named("LevelUpButton")), "the level-up button is clicked");
        const std::size_t flashedBefore = m_flashed.size();
        if (mode() == GameUIMode::LevelUp) {
            const std::string path = m_prefix + "_levelup.png";
            Check(Shoot(m_host, path), "level-up mode: the screenshot is written");
            const Screenshot taken(path);
            const platform::SceneObject* strip = named("LevelUpPerformButton");
            Check(taken.Loaded() && strip != nullptr &&
                      Shows(taken, platform::RectTransform::ScreenRectOf(*strip), hud::kBuildDrag),
                  "level-up mode: its drag strip is drawn");
            const std::int32_t level = hero->Level();
            Check(pushHandle("LevelUpPerformButton"), "the level-up strip is pushed up");
            Check(hero->Level() == level + 1 || m_flashed.size() > flashedBefore,
                  "the level-up strip levels the hero up or says why not");
            std::printf("the level-up: level %d to %d%s%s\n", level, hero->Level(),
                        m_flashed.size() > flashedBefore ? ", said " : "",
                        m_flashed.size() > flashedBefore ? m_flashed.back().c_str() : "");
            if (mode() == GameUIMode::LevelUp) {
                (void)clickPip();
            }
        } else {
            Check(m_flashed.size() > flashedBefore, "the level-up button says why not");
        }
        Check(mode() == GameUIMode::CameraMovement, "back at rest after the level-up");

        // The turn ends on the skip points; the computer plays its turn within that command.
        const auto& computer = m_match.book->sides[1];
        const std::size_t computerUnits = computer->BuildUnits().Count();
        endTurn();
        Check(round().TurnsBegun() == 3, "the skip points end the person's turn");
        waitForThePerson();
        Check(round().ActivePlayer() == person, "the computer ends its turn");
        Check(computer->BuildUnits().Count() > computerUnits, "the computer built a unit");

        // The next turn: a swipe to the built unit, moved forward by the target row.
        Check(built != nullptr && selectBySwipe(built), "a swipe selects the built unit");
        Check(input->CurrentNode() == hero->CurrentNode(), "the swipe stays in the node");
        const kel::game::map::Node* from = built != nullptr ? built->CurrentNode() : nullptr;
        Check(ClickObject(m_host, &bar().MoveButtonView()->Object()), "the move button is clicked");
        Check(mode() == GameUIMode::UnitMovement, "the move button opens the move mode");
        const auto nodes = Offered<targets::NodeTargetViewKBehavior>(m_engine);
        Check(!nodes.empty(), "the move mode offers nodes");
        for (const auto* node : nodes) {
            Check(standsOver(*node), "move mode: an offered node's view stands over the node");
        }
        shot("move", "move mode", "--M-", true, [&](const Screenshot& a_shot) {
            for (const auto* node : nodes) {
                // The unit's own node is listed with its parts off.
                const bool listed = ChildNamed(node->Object(), "OverView")->ActiveInHierarchy();
                const platform::Rect view = platform::RectTransform::ScreenRectOf(node->Object());
                Check(Shows(a_shot, view, hud::kTargetView) == listed,
                      std::string("move mode: ") +
                          (listed ? "an offered node is drawn" : "the unit's own node is not"));
                Check(Shows(a_shot, view, hud::kNodeShape),
                      "move mode: the node's outline shows through its view");
            }
        });
        const platform::SceneObject* chosen = nullptr;
        for (const auto* node : nodes) {
            if (m_ui->Battle()->SelectedPath() == nullptr &&
                ClickObject(m_host, ChildNamed(node->Object(), "OverView"))) {
                chosen = &node->Object();
            }
        }
        Check(m_ui->Battle()->SelectedPath() != nullptr, "a tapped node gives a path");
        shot("path", "a node chosen", "--M-", true, [&](const Screenshot& a_shot) {
            Check(chosen != nullptr &&
                      Shows(a_shot, platform::RectTransform::ScreenRectOf(*chosen),
                            hud::kTargetSelected),
                  "a node chosen: the node shows it is chosen");
        });
        Check(ClickObject(m_host, &bar().MoveButtonView()->Object()), "the move button confirms");
        for (int i = 0; i < 60 && built != nullptr && built->CurrentNode() == from; ++i) {
            m_host.Run(1);
        }
        Check(built != nullptr && built->CurrentNode() != from, "the unit moved");
        Check(mode() == GameUIMode::CameraMovement, "the move goes back to rest");

        // Turn after turn, a unit that can act tries the attack mode until it offers a unit.
        bool attacked = false;
        for (int turn = 0; turn < 24 && !attacked && !controller().Ended(); ++turn) {
            if (round().ActivePlayer() != person) {
                waitForThePerson();
                continue;
            }
            const std::int64_t turnBegun = round().TurnsBegun();
            attacked = tryAttack(input);
            if (!attacked && round().TurnsBegun() == turnBegun) {
                endTurn();
            }
        }
        Check(std::find(m_flashed.begin(), m_flashed.end(), "Error.ErrorNoTargetInRange") !=
                  m_flashed.end(),
              "the attack button with no enemy in reach says so");
        Check(attacked, "an attack is chosen and made by pointer");

        m_ui.reset();
        return 0;
    }

private:
    bool setUp() {
        m_engine.Random().Seed(5);
        hud::RegisterMatchScenes(m_engine);
        const auto load =
            m_engine.Scenes().LoadSceneAsync("GameUI", platform::LoadSceneMode::Additive);
        for (int i = 0; i < 30 && !load->IsDone(); ++i) {
            m_host.Run(1);
        }
        auto* entry = m_engine.FindObjectOfType<vandrel::hud::GameUISceneEntry>();
        m_windowView = m_engine.FindObjectOfType<GameWindowKBehavior>();
        Check(entry != nullptr && m_windowView != nullptr, "the in-game UI scene is loaded");
        if (entry == nullptr || m_windowView == nullptr) {
            return false;
        }
        kel::game::map::Level& level = m_match.scene->Map().Level();
        Check(m_match.cameras != nullptr, "the battlefield has its cameras");
        if (m_match.cameras == nullptr) {
            return false;
        }
        m_ui = entry->GameUI(m_match.cameras, nullptr);
        // The computer side plays through the turn queue, as the match controller sets it up.
        m_queue = kel::basic::KObject::Make<kel::game::input::AITurnQueue>(m_match.round);
        (void)m_queue->Add(kel::basic::KObject::Make<kel::game::input::AIInputSystemController>(
            m_match.match.inputs[1], m_match.round, &level));
        m_ui->Init(&level, m_match.round);
        m_ui->Hud()->SetFlashSink([this](const kel::structure::Key&,
                                         const kel::structure::Key& a_message,
                                         const kel::structure::Key&, float) {
            m_flashed.push_back(a_message.FullPath());
        });
        m_queue->Start();
        m_ui->StartGame();
        m_host.Run(2);
        // The heroes walk in from their lanes' entries to their slots.
        for (int i = 0; i < 180 && !heroesStand(); ++i) {
            m_host.Run(1);
        }
        Check(heroesStand(), "both heroes stand at their slots");
        m_bar = dynamic_cast<ButtonFunctionBarKBehavior*>(
            m_windowView->View(GameWindowKBehavior::FunctionBar));
        Check(m_bar != nullptr, "the function bar has its view");
        return m_bar != nullptr;
    }

    [[nodiscard]] const ButtonFunctionBarKBehavior& bar() const { return *m_bar; }
    [[nodiscard]] const vandrel::hud::GameWindow& window() const { return *m_ui->Hud()->Window(); }
    [[nodiscard]] const vandrel::gameui::GameUIController& controller() const {
        return *m_ui->Controller();
    }
    [[nodiscard]] GameUIMode mode() const { return controller().Mode(); }
    [[nodiscard]] kel::game::input::RoundSystem& round() const { return *m_match.round; }

    std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*> buildCards() {
        std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*> cards;
        for (auto* card : m_engine.FindObjectsOfType<
                 vandrel::ui::control::engine::DragAccessCardControlKBehavior>()) {
            if (card->Object().ActiveInHierarchy() && card->Card() != nullptr) {
                cards.push_back(card);
            }
        }
        return cards;
    }

    // The first shown object of the name, or none.
    [[nodiscard]] const platform::SceneObject* named(const char* a_name) const {
        for (const auto* rect : m_engine.FindObjectsOfType<platform::RectTransform>()) {
            if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
                return &rect->Object();
            }
        }
        return nullptr;
    }

    // The shown cards of the card row of the name.
    std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*> cardsIn(
        const char* a_row) {
        std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*> cards;
        const platform::SceneObject* row = named(a_row);
        if (row == nullptr) {
            return cards;
        }
        for (auto* card : row->GetBehaviorsInChildren<
                 vandrel::ui::control::engine::DragAccessCardControlKBehavior>()) {
            if (card->Object().ActiveInHierarchy() && card->Card() != nullptr) {
                cards.push_back(card);
            }
        }
        return cards;
    }

    // Pushes the handle of the shown drag strip of the name upwards out of it; false without one.
    bool pushHandle(const char* a_strip) {
        const platform::SceneObject* strip = named(a_strip);
        const auto* drag =
            strip != nullptr ? strip->GetBehavior<kel::ui::engine::DragButtonControlKBehavior>()
                             : nullptr;
        if (drag == nullptr || drag->SwipeImage() == nullptr) {
            return false;
        }
        const platform::Vector2 handle = screenchecks::Middle(drag->SwipeImage()->Object());
        Drag(m_host, handle, {handle.x, handle.y + 90.0F}, 12);
        return true;
    }

    // The pip after the spent points: the current one at rest (a click makes it the skip point,
    // a second skips), the cancelable one in a mode.
    bool clickPip() {
        const auto* pips = dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
            m_windowView->View(GameWindowKBehavior::ActionBar));
        const auto used = static_cast<std::size_t>(window().ActionBar()->CurrentAction());
        return pips != nullptr && used < pips->PipObjects().size() &&
               ClickObject(m_host, pips->PipObjects()[used].Get());
    }

    // The skip points until the turn is over (the next turn began; the computer plays its
    // turn within the command that ends the person's).
    void endTurn() {
        const std::int64_t turn = round().TurnsBegun();
        for (int i = 0; i < 20 && round().TurnsBegun() == turn && !controller().Ended(); ++i) {
            if (!clickPip()) {
                m_host.Run(1);
            }
        }
    }

    // Runs frames until the person's turn comes again.
    void waitForThePerson() {
        const auto& person = m_match.book->sides[0];
        for (int i = 0; i < 600 && round().ActivePlayer() != person && !controller().Ended(); ++i) {
            m_host.Run(1);
        }
    }

    // A swipe over the battlefield in the screen direction ("Forward" is up).
    void swipe(const kel::structure::Key& a_direction) {
        // Clear of the HUD: above the action bar, the function bar and the mini map.
        const platform::Vector2 centre{400.0F, 330.0F};
        platform::Vector2 step{0.0F, 0.0F};
        if (a_direction == kel::ui::ButtonState::k_Left()) {
            step.x = -1.0F;
        } else if (a_direction == kel::ui::ButtonState::k_Right()) {
            step.x = 1.0F;
        } else {
            step.y = a_direction == kel::ui::ButtonState::k_Forward() ? 1.0F : -1.0F;
        }
        const float reach = 160.0F;
        Drag(m_host, {centre.x - step.x * reach, centre.y - step.y * reach},
             {centre.x + step.x * reach, centre.y + step.y * reach}, 24);
    }

    // Swipes until the unit is selected: sideways within its node, along the lane to it.
    bool selectBySwipe(const kel::game::unit::ActorPtr& a_unit) {
        const auto& input = m_match.match.inputs[0];
        const kel::structure::Key directions[] = {
            kel::ui::ButtonState::k_Forward(), kel::ui::ButtonState::k_Backward(),
            kel::ui::ButtonState::k_Right(), kel::ui::ButtonState::k_Left()};
        for (int i = 0; i < 8 && input->CurrentActor() != a_unit; ++i) {
            swipe(directions[i % 4]);
        }
        return input->CurrentActor() == a_unit;
    }

    // The person's turn, unit after unit as the HUD offers them (a unit that has acted keeps the
    // selection until its points are spent, then the next one that can act is selected): the
    // attack mode, and when it offers a unit its screenshots are checked and the unit attacked;
    // else a built unit steps forward; then its points are skipped.
    bool tryAttack(const kel::game::input::IInputSystemPtr& a_input) {
        const auto hero = m_match.book->sides[0]->Hero();
        const std::int64_t turn = round().TurnsBegun();
        for (int i = 0; i < 8 && round().TurnsBegun() == turn && !controller().Ended(); ++i) {
            const auto unit = a_input->CurrentActor();
            if (unit == nullptr) {
                (void)selectBySwipe(hero);
                continue;
            }
            if (ClickObject(m_host, &bar().AttackButtonView()->Object()) &&
                mode() == GameUIMode::Attack) {
                const auto offered = Offered<targets::ActorTargetViewKBehavior>(m_engine);
                if (!offered.empty()) {
                    return attack(a_input, offered);
                }
                (void)clickPip();
            }
            if (unit != hero) {
                (void)moveForward();
            } else {
                (void)build();
            }
            for (int skip = 0; skip < 8 && a_input->CurrentActor() == unit &&
                               round().TurnsBegun() == turn && !controller().Ended();
                 ++skip) {
                if (!clickPip()) {
                    m_host.Run(1);
                }
            }
        }
        return false;
    }

    // The build mode, the first card clicked and its handle pushed out; true when it built.
    bool build() {
        const auto& person = m_match.book->sides[0];
        const std::size_t before = person->BuildUnits().Count();
        if (!ClickObject(m_host, &bar().BuildUnitButtonView()->Object()) ||
            mode() != GameUIMode::Build || buildCards().empty()) {
            return false;
        }
        auto* card = buildCards().front();
        const auto* drag =
            card->Object().GetBehaviorInChildren<kel::ui::engine::DragButtonControlKBehavior>();
        if (!ClickObject(m_host, &card->SelectButtonView()->Object()) || drag == nullptr ||
            drag->SwipeImage() == nullptr) {
            return false;
        }
        const platform::Vector2 handle = screenchecks::Middle(drag->SwipeImage()->Object());
        Drag(m_host, handle, {handle.x, handle.y + 120.0F}, 12);
        if (mode() == GameUIMode::Build) {
            (void)clickPip();  // not built: cancelled
        }
        return person->BuildUnits().Count() == before + 1;
    }

    // The move mode, the first node of the row a path leads to, the move button.
    bool moveForward() {
        if (!ClickObject(m_host, &bar().MoveButtonView()->Object()) ||
            mode() != GameUIMode::UnitMovement) {
            return false;
        }
        for (const auto* node : Offered<targets::NodeTargetViewKBehavior>(m_engine)) {
            if (m_ui->Battle()->SelectedPath() == nullptr) {
                (void)ClickObject(m_host, ChildNamed(node->Object(), "OverView"));
            }
        }
        if (m_ui->Battle()->SelectedPath() == nullptr) {
            (void)clickPip();
            return false;
        }
        return ClickObject(m_host, &bar().MoveButtonView()->Object());
    }

    bool attack(const kel::game::input::IInputSystemPtr& a_input,
                const std::vector<targets::ActorTargetViewKBehavior*>& a_units) {
        const auto enemy = std::dynamic_pointer_cast<kel::game::target::ActorTargetView>(
            a_units.front()->TargetView());
        const kel::game::unit::ActorPtr unit = enemy != nullptr ? enemy->Payload() : nullptr;
        const platform::WorldShape* shape = standing(unit);
        shot("attack", "attack mode", "----", true, [&](const Screenshot& a_shot) {
            const platform::Rect view =
                platform::RectTransform::ScreenRectOf(a_units.front()->Object());
            Check(Shows(a_shot, view, hud::kTargetView), "attack mode: an enemy in range is offered");
            // Its view frames it: the unit's own colour shows inside the view.
            Check(shape != nullptr && Shows(a_shot, view, shape->GetColor()),
                  "attack mode: the enemy shows through its view");
        });
        const platform::SceneObject& target = a_units.front()->Object();
        Check(standsOver(*a_units.front()), "attack mode: the enemy's view stands over the enemy");
        // No other unit's view covers the middle of one, so each is tapped at its unit.
        for (const auto* one : a_units) {
            const platform::Vector2 middle = screenchecks::Middle(one->Object());
            for (const auto* other : a_units) {
                Check(one == other ||
                          !platform::RectTransform::ScreenRectOf(other->Object()).Contains(middle),
                      "attack mode: an offered enemy's middle is its own view's");
            }
        }
        Check(ClickObject(m_host, ChildNamed(target, "OverView")), "the enemy is tapped");
        shot("target", "an enemy chosen", "---T", true, [&](const Screenshot& a_shot) {
            Check(Shows(a_shot, platform::RectTransform::ScreenRectOf(target),
                        hud::kTargetSelected),
                  "an enemy chosen: it shows it is chosen");
        });
        const std::int32_t actions = a_input->CurrentAction();
        Check(ClickObject(m_host, &bar().AttackButtonView()->Object()),
              "the attack button is clicked");
        m_host.Run(10);
        const bool spent = a_input->CurrentAction() < actions || round().ActivePlayer() !=
                                                                     m_match.book->sides[0];
        Check(spent, "the attack spends a point");
        if (mode() == GameUIMode::Attack) {
            (void)clickPip();
        }
        return spent;
    }

    // Whether both heroes' models stand on their slots.
    [[nodiscard]] bool heroesStand() const {
        for (const auto& side : m_match.book->sides) {
            const auto hero = side->Hero();
            const auto* slot = hero != nullptr ? hero->CurrentSlot() : nullptr;
            if (slot == nullptr || unitShapeAt(slot->Object().Position()) == nullptr) {
                return false;
            }
        }
        return true;
    }

    // The unit's world shape standing at the position, or none.
    [[nodiscard]] const platform::WorldShape* unitShapeAt(platform::Vector3 a_position) const {
        for (const auto* shape : m_engine.FindObjectsOfType<platform::WorldShape>()) {
            if (shape->Kind() == platform::WorldShapeKind::Unit && shape->IsActiveAndEnabled() &&
                platform::Distance(shape->Object().Position(), a_position) < 0.05F) {
                return shape;
            }
        }
        return nullptr;
    }

    // The screen square the main camera shows a world shape of the size at the position in.
    [[nodiscard]] platform::Rect seenAt(platform::Vector3 a_position, float a_size) const {
        return screenchecks::SeenAt(m_engine, a_position, a_size);
    }

    // The HUD's pieces on the screen: the window's buttons, labels, Rad view, action bar and
    // card rows, the mini map and the function bar's buttons, each that is shown.
    [[nodiscard]] std::vector<std::pair<std::string, platform::Rect>> hudPieces() const {
        static const char* const kPieces[] = {
            "BackButton",     "PlayerNameLabel", "RoundTimeLeftLabel", "RadViewFrame",
            "ActionBarFrame", "LevelUpButton",   "UnitBuildList",      "PerformAbilityList",
            "MiniMap"};
        std::vector<std::pair<std::string, platform::Rect>> pieces;
        for (const auto* rect : m_engine.FindObjectsOfType<platform::RectTransform>()) {
            const platform::SceneObject& object = rect->Object();
            for (const char* name : kPieces) {
                if (object.Name() == name && object.ActiveInHierarchy()) {
                    pieces.emplace_back(name, rect->ScreenRect());
                }
            }
        }
        const kel::ui::engine::ButtonKBehavior* buttons[] = {
            bar().BuildUnitButtonView(), bar().AbilityButtonView(), bar().MoveButtonView(),
            bar().AttackButtonView()};
        for (const auto* button : buttons) {
            if (button != nullptr && button->Object().ActiveInHierarchy()) {
                pieces.emplace_back("the " + button->Object().Name() + " button",
                                    platform::RectTransform::ScreenRectOf(button->Object()));
            }
        }
        return pieces;
    }

    // The battlefield as the hero's slot camera shows it at the first turn: every node and
    // entry of every lane outlined where the camera sees it, on the screen and clear of every
    // piece of the HUD, and both heroes drawn on their slots.
    void checkBattlefield(const Screenshot& a_shot) {
        const auto pieces = hudPieces();
        const kel::game::map::Level& level = m_match.scene->Map().Level();
        float left = static_cast<float>(screenchecks::kWidth);
        float right = 0.0F;
        for (const auto* lane : level.Lanes()) {
            std::vector<const kel::game::map::Node*> nodes{lane->BeginEntryNode()};
            for (const auto* node : lane->Nodes()) {
                nodes.push_back(node);
            }
            nodes.push_back(lane->EndEntryNode());
            for (const auto* node : nodes) {
                if (node == nullptr) {
                    continue;
                }
                const std::string what = "the battlefield: " + node->Id().FullPath();
                const platform::Rect rect = seenAt(node->Object().Position(), hud::kNodeShapeSize);
                const bool entry = node == nodes.front() || node == nodes.back();
                Check(rect.width > 20.0F && rect.x >= 0.0F && rect.y >= 0.0F &&
                          rect.Right() <= screenchecks::kWidth &&
                          rect.Top() <= screenchecks::kHeight &&
                          Shows(a_shot, rect, entry ? hud::kEntryShape : hud::kNodeShape),
                      what + " is drawn");
                for (const auto& [name, piece] : pieces) {
                    Check(!Overlap(rect, piece), what + " is clear of " + name);
                }
                left = std::min(left, rect.x);
                right = std::max(right, rect.Right());
            }
        }
        // The lanes spread over the width between the mini map and the Rad view.
        const auto piece = [&pieces](const char* a_name) {
            for (const auto& [name, rect] : pieces) {
                if (name == a_name) {
                    return rect;
                }
            }
            return platform::Rect{};
        };
        const float free = piece("RadViewFrame").x - piece("MiniMap").Right();
        Check(free > 0.0F && right - left > 0.6F * free,
              "the battlefield: the lanes spread over the free width: " +
                  std::to_string(static_cast<int>(right - left)) + " of " +
                  std::to_string(static_cast<int>(free)) + " pixels");
        for (const auto& side : m_match.book->sides) {
            const auto* slot = side->Hero()->CurrentSlot();
            const platform::WorldShape* shape =
                slot != nullptr ? unitShapeAt(slot->Object().Position()) : nullptr;
            Check(shape != nullptr &&
                      Shows(a_shot, seenAt(slot->Object().Position(), shape->Size()),
                            shape->GetColor()),
                  "the battlefield: " + side->Id().FullPath() + "'s hero is drawn on its slot");
            // It fills its slot's outline: its colour covers most of the slot's square.
            const platform::Rect square = seenAt(slot->Object().Position(), hud::kSlotShapeSize);
            const int filled =
                shape != nullptr ? CountOf(a_shot, square, shape->GetColor()) : 0;
            Check(static_cast<float>(filled) > 0.5F * square.width * square.height,
                  "the battlefield: " + side->Id().FullPath() + "'s hero fills its slot: " +
                      std::to_string(filled) + " pixels of its colour in " +
                      std::to_string(static_cast<int>(square.width * square.height)));
        }
    }

    // The built unit beside the hero on its node: each shows its name (or the beginning of it)
    // in a readable size by its own square, and the two labels do not overlap.
    void checkNeighbourLabels(const kel::game::unit::ActorPtr& a_hero,
                              const kel::game::unit::ActorPtr& a_built) {
        const platform::WorldShape* heroShape = standing(a_hero);
        const platform::WorldShape* builtShape = standing(a_built);
        Check(heroShape != nullptr && builtShape != nullptr &&
                  a_hero->CurrentNode() == a_built->CurrentNode(),
              "the built unit stands beside the hero");
        m_host.Run(1);
        const platform::WorldLabel* heroLabel = nullptr;
        const platform::WorldLabel* builtLabel = nullptr;
        const std::vector<platform::WorldLabel> labels = platform::WorldLabels(m_engine);
        for (const platform::WorldLabel& label : labels) {
            heroLabel = label.shape == heroShape ? &label : heroLabel;
            builtLabel = label.shape == builtShape ? &label : builtLabel;
        }
        for (const platform::WorldLabel* label : {heroLabel, builtLabel}) {
            const std::string text = label != nullptr ? label->text.runs.front().text : "";
            Check(label != nullptr && !text.empty() &&
                      label->shape->Label().rfind(text, 0) == 0 &&
                      label->text.runs.front().size >= 7,
                  "a unit's label shows its name readably: " + text);
        }
        Check(heroLabel != nullptr && builtLabel != nullptr &&
                  !Overlap(heroLabel->box, builtLabel->box),
              "the labels of the hero and the unit beside it do not overlap");
    }

    // Runs frames until the unit stands on its slot (a unit the computer moved may still walk).
    [[nodiscard]] const platform::WorldShape* standing(const kel::game::unit::ActorPtr& a_unit) {
        const auto* slot = a_unit != nullptr ? a_unit->CurrentSlot() : nullptr;
        if (slot == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < 240 && unitShapeAt(slot->Object().Position()) == nullptr; ++i) {
            m_host.Run(1);
        }
        return unitShapeAt(slot->Object().Position());
    }

    // Whether the target view's rectangle is centred on the main camera's point of its target.
    template <class V>
    [[nodiscard]] bool standsOver(const V& a_view) const {
        const platform::Camera* camera = m_engine.MainCamera();
        if (camera == nullptr || a_view.TargetView() == nullptr) {
            return false;
        }
        const platform::Vector3 target = camera->WorldToScreenPoint(a_view.TargetView()->Position());
        const platform::Vector2 middle = screenchecks::Middle(a_view.Object());
        return std::abs(middle.x - target.x) < 1.0F && std::abs(middle.y - target.y) < 1.0F;
    }

    // A screenshot of the mode: the function bar's buttons, the countdown, and what the check
    // adds.
    template <class Extra = void (*)(const Screenshot&)>
    void shot(const char* a_name, const char* a_mode, const char* a_buttons, bool a_countdown,
              Extra a_extra = [](const Screenshot&) {}) {
        const std::string path = m_prefix + "_" + a_name + ".png";
        const std::string mode = std::string(a_mode) + ": ";
        Check(Shoot(m_host, path), mode + "the screenshot is written: " + m_host.ScreenshotError());
        const Screenshot taken(path);
        Check(taken.Loaded(), mode + "the screenshot has the window's size");
        if (!taken.Loaded()) {
            return;
        }
        screenchecks::CheckFunctionBar(taken, mode, bar(), a_buttons);
        Check((taken.Count({700, 555, 90, 34}, Bright) > 20) == a_countdown,
              mode + (a_countdown ? "the countdown is drawn" : "no countdown is drawn"));
        a_extra(taken);
    }

    screenchecks::HudScreenMatch& m_match;
    std::string m_prefix;
    platform::Engine& m_engine;
    platform::sdl::SdlHost& m_host;
    GameWindowKBehavior* m_windowView = nullptr;
    const ButtonFunctionBarKBehavior* m_bar = nullptr;
    vandrel::hud::InGameUIPtr m_ui;
    kel::game::input::AITurnQueuePtr m_queue;
    std::vector<std::string> m_flashed;
};

int Run(const std::string& a_prefix) {
    screenchecks::HudScreenMatch match;
    if (!match.Open(a_prefix, "Vandrel match", true)) {
        return match.Skipped() ? screenchecks::kSkipped : 0;
    }
    const int result = MatchRun(match, a_prefix).Run();
    match.Close();
    return result;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
