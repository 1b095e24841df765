// The in-game UI controller on the lane map with the shipped content, the match made by the
// match controller: every command in every mode (the resulting mode, the flashed message, the
// action text and the function bar), the turn change for a person, the computer and a remote
// player, the jump to the closest unit that can act once the points are spent, and a person's
// turns against the computer played through the controller to the end of the match, once.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/gameui/BattleView.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/gameui/IGameHud.h"
#include "gameflow/level/GameController.h"
#include "gameflow/missionsystem/Keys.h"
#include "mechanics/match/MatchSetUp.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using gameflowtest::Mission;
using kel::basic::KObject;
using kel::game::map::NodeSlot;
using kel::game::map::Path;
using kel::game::unit::ActorPtr;
using kel::game::unit::FactionPtr;
using kel::structure::Key;
using vandrel::gameui::FunctionBarMode;
using vandrel::gameui::GameUIController;
using vandrel::gameui::GameUIMode;
using vandrel::level::GameController;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

const Key kHuman("HumanPlayerType");
const Key kComputer("AIPlayerType");
const Key kRemote("NetworkPlayerType");

// The HUD as the player sees it: the function bar's buttons by its operations, the bars, the
// lists, the Rad view, the countdown and every flashed message.
class RecordingHud : public vandrel::gameui::IGameHud {
public:
    // The fields hold what the last call of each kind left behind, while flashes, ends, cardLoads
    // and unfocused add up over the HUD's life. A test that counts them resets them or makes a new
    // HUD first.
    bool enabled = false;
    bool build = false, ability = false, move = false, attack = false, heroMode = false;
    bool bars = false;
    std::int32_t maxActions = 0, remaining = 0, cancelable = 0;
    std::string actionText;
    bool buildList = false, abilityList = false;
    std::optional<Key> focused;
    std::optional<std::int32_t> radCost, radGenerate;
    bool countdown = false;
    FactionPtr human, enemy;
    ActorPtr unit;
    bool levelDrag = false, levelDiff = false;
    std::vector<std::string> flashes;
    int ends = 0;
    std::string endState;
    ActorPtr cardsOf;
    int cardLoads = 0;
    NodeSlot* nodeUnits = nullptr;
    FactionPtr miniMapFaction;
    kel::game::map::Node* miniMapNode = nullptr;
    std::size_t miniMapArea = 0;
    bool miniMapPath = false;
    int unfocused = 0;
    kel::game::capability::AbilityPtr focusedAbility, shownAbility;
    std::function<bool()> targetCheck;

    // "bamt": the shown buttons build, ability, move, attack ('-' for a hidden one).
    [[nodiscard]] std::string Bar() const {
        // The braces build the string from four characters, one for each button, so a hidden
        // button keeps its place: a bar with just the move button reads "--m-".
        return std::string{build ? 'b' : '-', ability ? 'a' : '-', move ? 'm' : '-',
                           attack ? 't' : '-'};
    }

    void SetEnabled(bool a_enabled) override { enabled = a_enabled; }
    void FunctionBar(FunctionBarMode a_mode) override {
        // Sets all four buttons at once, so a mode that uses it leaves nothing over from the mode
        // before.
        const auto only = [this](bool a_b, bool a_a, bool a_m, bool a_t) {
            build = a_b, ability = a_a, move = a_m, attack = a_t;
        };
        switch (a_mode) {
            case FunctionBarMode::Default:
                // The build button follows the remembered heroMode flag. After HeroMode and then
                // MoveMode the bar is "--m-", and Default brings back "bamt"; had UnitMode come
                // first, Default would give "-amt".
                only(heroMode, true, true, true);
                break;
            case FunctionBarMode::HeroMode:
                // HeroMode and UnitMode change the flag and the build button but leave the other
                // three as they are, so they can come before or after Default with the same
                // result.
                heroMode = true, build = true;
                break;
            case FunctionBarMode::UnitMode:
                heroMode = false, build = false;
                break;
            case FunctionBarMode::MoveMode:
                only(false, false, true, false);
                break;
            case FunctionBarMode::AttackMode:
                only(false, false, false, true);
                break;
            default:
                // A mode without a case of its own hides every button, which the tests see as
                // "----".
                only(false, false, false, false);
                break;
        }
    }
    void ShowActionBar(bool a_shown) override { bars = a_shown; }
    [[nodiscard]] std::int32_t MaxActionCount() const override { return maxActions; }
    void SetMaxActionCount(std::int32_t a_count) override { maxActions = a_count; }
    void SetRemainingActionCount(std::int32_t a_count) override { remaining = a_count; }
    void SetCancelableAction(std::int32_t a_count) override { cancelable = a_count; }
    void SetActionText(std::string_view a_text) override { actionText = a_text; }
    void ShowBuildList(bool a_shown) override { buildList = a_shown; }
    void FocusBuildList(const Key& a_configuration) override { focused = a_configuration; }
    void UnfocusBuildList() override { focused.reset(); }
    void ShowAbilityList(bool a_shown) override { abilityList = a_shown; }
    // The count lets a test notice a reload even when the same actor's cards are loaded again.
    void LoadAbilityCards(const ActorPtr& a_actor) override { cardsOf = a_actor, ++cardLoads; }
    void FocusAbilityCard(const kel::game::capability::AbilityPtr& a_ability) override {
        focusedAbility = a_ability;
    }
    // Counted as well as cleared, because clearing an ability that was not focused would otherwise
    // leave no trace.
    void UnfocusAbilityCards() override { focusedAbility.reset(), ++unfocused; }
    void DeselectAbilityCard() override {}
    void SetAbilityTargetCheck(std::function<bool()> a_check) override {
        targetCheck = std::move(a_check);
    }
    void ShowAbility(const kel::game::capability::AbilityPtr& a_ability) override {
        shownAbility = a_ability;
    }
    void ShowRadCost(std::int32_t a_cost) override { radCost = a_cost; }
    void HideRadCost() override { radCost.reset(); }
    void HideRadAll() override { radCost.reset(), radGenerate.reset(); }
    void ShowRadGenerate(std::int32_t a_gain) override { radGenerate = a_gain; }
    void StartCountdown() override { countdown = true; }
    void HideCountdown() override { countdown = false; }
    void SelectHumanFaction(const FactionPtr& a_faction) override {
        // Selecting one side clears the other, so after either call at most one of human and enemy
        // is set and a test can tell which panel is showing.
        human = a_faction, enemy.reset();
    }
    void SelectEnemyFaction(const FactionPtr& a_faction) override {
        enemy = a_faction, human.reset();
    }
    void SelectUnit(const ActorPtr& a_actor) override { unit = a_actor; }
    void ShowWeapon(const kel::game::crafting::WeaponPtr& /*a_weapon*/) override {}
    void ShowLevelDiff() override { levelDiff = true; }
    void HideLevelDiff() override { levelDiff = false; }
    void EnableLevelUpDrag(bool a_enabled) override { levelDrag = a_enabled; }
    void ShowNodeUnits(NodeSlot* a_slot) override { nodeUnits = a_slot; }
    void MiniMapFaction(const FactionPtr& a_faction) override { miniMapFaction = a_faction; }
    void MiniMapSelectNode(kel::game::map::Node* a_node) override { miniMapNode = a_node; }
    void MiniMapPath(const std::vector<kel::game::map::Node*>& a_area,
                     const Path* a_path) override {
        // Keeps the size of the area and whether there was a path, not the path pointer, which
        // belongs to the view and may be gone when the test looks.
        miniMapArea = a_area.size(), miniMapPath = a_path != nullptr;
    }
    void MiniMapResetColors() override { miniMapArea = 0, miniMapPath = false; }
    void Flash(const Key& a_message) override { flashes.push_back(a_message.FullPath()); }
    void ShowEnd(const vandrel::missionsystem::AbstractMissionPtr& a_mission) override {
        ++ends;
        // The state is copied as text at the moment of the call, so a test can later compare it
        // with the mission and notice a change after the end.
        endState = a_mission != nullptr ? a_mission->State().FullPath() : "";
    }
};

// The battlefield's views, answered as a test sets them: the move area is the unit's node and,
// when a free slot waits on the next node ahead, that slot, the one path offered; weapons
// find the target the test names.
class ScriptedBattle : public vandrel::gameui::IBattleView {
public:
    // The public fields are the script: a test sets them to decide what the controller is told,
    // and the fields further down record what the controller asked for.
    bool overview = false;
    std::optional<std::int32_t> area;  // overrides the counted area
    // Stands for the player's tap on the offered path. It has no effect without a path, and
    // HideTargets clears it.
    bool pathChosen = false;
    bool inRange = false;
    ActorPtr target;

    std::string looked;           // the last ShowDirection
    NodeSlot* towards = nullptr;  // the last drag's target
    int drags = 0;                // begun minus returned
    std::size_t overviewUnits = 0;

    [[nodiscard]] CameraView Camera() const override {
        return overview ? CameraView::Overview : CameraView::Node;
    }
    void ShowDirection(const Key& a_direction) override { looked = a_direction.FullPath(); }
    void BeginNodeSlotTransition() override { ++drags; }
    void NodeSlotTransition(NodeSlot* a_target, float /*a_amount*/) override { towards = a_target; }
    void ReturnNodeSlotTransition() override { --drags; }
    void LoadOverviewTargets(const std::vector<ActorPtr>& a_units) override {
        overviewUnits = a_units.size();
    }
    void CameraToNodeMode() override { overview = false; }
    void CameraToOverview(const Key& /*a_forward*/) override { overview = true; }
    void ShowNodeSlot(NodeSlot* /*a_slot*/) override {}
    // Withdraws the offer and the choice together, so a choice made in one move cannot confirm the
    // path of the next.
    void HideTargets() override { m_path.reset(), pathChosen = false; }
    // Builds the offer afresh from the unit's present slot and returns the size of the area. With
    // a path that is 2, the unit's node and the next one; without one it is 1. The controller
    // treats 1 as nowhere to go, which the "move nowhere" case forces through the area field.
    std::int32_t LoadMoveArea(const ActorPtr& a_actor, std::int32_t /*a_actions*/,
                              bool /*a_hero*/) override {
        m_path.reset();
        NodeSlot* from = a_actor->CurrentSlot();
        // A unit without a faction has no forward direction, so an empty key stands in for it.
        const Key forward = a_actor->Faction() != nullptr
                                ? a_actor->Faction()->Configuration()->ForwardDirection()
                                : Key();
        // A unit that is on no slot has no next node, and the offer stays empty.
        kel::game::map::Node* next =
            from != nullptr ? kel::game::map::MapHelper::FindNextNode(forward, from->Parent())
                            : nullptr;
        if (next != nullptr) {
            m_path = Path::Make(from, next);
        }
        return area.value_or(m_path ? 2 : 1);
    }
    [[nodiscard]] std::vector<kel::game::map::Node*> MoveArea() const override {
        std::vector<kel::game::map::Node*> nodes;
        if (m_path) {
            nodes = {m_path->Start()->Parent(), m_path->Target()->Parent()};
        }
        return nodes;
    }
    [[nodiscard]] const Path* SelectedPath() const override {
        // The pointer leads into m_path, so it is good until the next LoadMoveArea or HideTargets;
        // a caller must not keep it beyond that.
        return pathChosen && m_path ? &*m_path : nullptr;
    }
    bool ShowWeapons(const kel::game::input::IInputSystemPtr& /*a_input*/) override {
        // This answer decides whether the attack button enters the attack mode: false makes the
        // controller stay at rest and flash "Error.ErrorNoTargetInRange".
        return inRange;
    }
    void HideWeapons() override { target.reset(); }
    [[nodiscard]] kel::game::crafting::WeaponPtr SelectedWeapon() const override { return nullptr; }
    [[nodiscard]] ActorPtr SelectedTargetActor() const override { return target; }
    void LoadUnitTargetsOnLane(const ActorPtr& /*a_actor*/, std::int32_t /*a_range*/,
                               const kel::game::target::ITargetFilter* /*a_filter*/) override {
        // Remembers which kind of target was asked for last. Nothing in this class clears it, so a
        // test that expects "" starts with a new battle.
        offered = "units";
    }
    void LoadNodeTargets(const ActorPtr& /*a_actor*/, std::int32_t /*a_range*/,
                         const kel::game::target::ITargetFilter* /*a_filter*/) override {
        offered = "nodes";
    }
    void LoadLaneTargets(NodeSlot* /*a_slot*/) override { offered = "lanes"; }
    [[nodiscard]] kel::game::target::ITarget* SelectedTarget() const override {
        // Gives the same unit as SelectedTargetActor but as a bare pointer, so it holds while the
        // target field still owns the unit.
        return target.get();
    }
    std::string offered;

private:
    std::optional<Path> m_path;
};

// One match made by the match controller with the in-game UI controller over the recording
// HUD and the scripted battlefield.
class GameUIRun : public gameflowtest::GameflowTest {
public:
    using GameflowTest::Map;
    using GameflowTest::StepFrames;
    // The timing goes to the fixture and is also kept here, because the tests need its frame count
    // to step past an action's end.
    explicit GameUIRun(StubTiming a_timing = StubTiming::Instant())
        : GameflowTest(a_timing), timing(a_timing) {}
    // Being a GoogleTest fixture, the class inherits a pure virtual TestBody; the empty one lets a
    // test create a run as an ordinary local object.
    void TestBody() override {}

    // The Council at the device against the listed player of the type (a second person at
    // the device for a hotseat match).
    void Start(const Key& a_opponent, std::uint32_t a_seed = 7) {
        // Seeding comes before the configuration and the match are made, so whatever they draw
        // from the engine's random numbers repeats for the same seed.
        Engine().Random().Seed(a_seed);
        auto configuration = Configure(
            a_opponent == kHuman
                ? Mission({MissionPlayer{kHuman, Key("Council"), Key::Null()}}, Key("Council"))
                : Mission({MissionPlayer{a_opponent, Key("Vuzu"), DeckId(Key("Vuzu"))}}));
        const auto players = configuration->Players();
        // The person's player comes without a deck, so the Council's is looked up in the store and
        // set by hand. In a hotseat match the second player is a Council player too and gets the
        // same deck; a listed Vuzu player already has its own from the mission.
        for (const auto& deck : Scene().DeckStore()->DeckConfigurations()) {
            if (deck->ConfigId() == DeckId(Key("Council"))) {
                players[0]->SetDeck(deck, nullptr);  // the lobby's deck choice
                if (a_opponent == kHuman) {
                    players[1]->SetDeck(deck, nullptr);
                }
            }
        }
        mission = configuration->Mission();
        // The controller receives the HUD and the battle view that are set at this moment. A test
        // that wants new ones, or the field's own views, has to assign them before Start.
        ui = KObject::Make<GameUIController>(
            hud, field != nullptr ? field : std::shared_ptr<vandrel::gameui::IBattleView>(battle));
        controller =
            KObject::Make<GameController>(vandrel::level::MatchStage{&Map().Level(), Loader()}, ui);
        // Init comes last, once the controller has the stage and the UI it reports to.
        controller->Init(configuration);
    }

    // Index 0 is the person at the device and index 1 the opponent, in the order of the
    // configuration's players.
    [[nodiscard]] const kel::game::input::IInputSystemPtr& Input(std::size_t a_player) const {
        return controller->PlayerInputs()[a_player];
    }
    [[nodiscard]] FactionPtr Side(std::size_t a_player) const { return Input(a_player)->Player(); }
    [[nodiscard]] FactionPtr Active() const { return controller->RoundSystem()->ActivePlayer(); }
    // A unit design of the person's deck other than the hero's.
    [[nodiscard]] Key Design() const {
        // Takes the first design whose unit type differs from the hero's, and gives an empty key
        // when the deck holds nothing else.
        const auto& deck = Side(0)->Configuration()->Deck();
        for (const auto& unit : deck->UnitConfigurations()) {
            if (!(unit->UnitTypeId() == Side(0)->Configuration()->HeroUnitType())) {
                return unit->ConfigId();
            }
        }
        return Key();
    }
    // The other player becomes one of the type (what the UI reads of a player).
    void MakeOpponent(const Key& a_type) const {
        // Copies the opponent's configuration and changes just the player type. The match itself
        // was made as a hotseat, so the turn stays with the opponent until the test deactivates
        // its input, while the UI already treats it as the computer or a remote player. All old
        // values are read before SetConfiguration replaces them.
        const auto& old = Side(1)->Configuration();
        Side(1)->SetConfiguration(std::make_shared<kel::game::unit::FactionConfiguration>(
            old->PlayerId(), a_type, old->FactionType(), old->HeroUnitType(), old->Color(),
            old->StartPosition(), old->ForwardDirection(), old->Deck()));
    }

    StubTiming timing;
    std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
    std::shared_ptr<ScriptedBattle> battle = std::make_shared<ScriptedBattle>();
    // The field's own views in place of the scripted ones, when set.
    std::shared_ptr<vandrel::gameui::BattleView> field;
    std::shared_ptr<GameUIController> ui;
    std::shared_ptr<GameController> controller;
    vandrel::missionsystem::AbstractMissionPtr mission;
};

// Commands -------------------------------------------------------------------------------

struct CommandCase {
    // One row of the command table: before prepares the mode, command is the step under test, and
    // the remaining fields are what the UI must show afterwards.
    const char* name;
    std::function<void(GameUIRun&)> before;  // brings the UI into the mode (and the set-up)
    std::function<void(GameUIRun&)> command;
    GameUIMode mode;
    const char* flash;  // "" for none
    const char* text;
    const char* bar;
};

// The bare pointer is needed because shared_ptr offers no ->* operator for calling through a
// member pointer.
void Press(GameUIRun& a_run, void (GameUIController::*a_button)()) {
    (a_run.ui.get()->*a_button)();
}
// Wraps a button so that it can fill either the before or the command column of the table.
std::function<void(GameUIRun&)> Button(void (GameUIController::*a_button)()) {
    return [a_button](GameUIRun& a_run) { Press(a_run, a_button); };
}
// For cases that start at rest: the Cancel at the top of the loop has already brought the UI
// there.
const auto kRest = [](GameUIRun&) {};

TEST(GameUIControllerTest, EveryCommandInEveryModeGivesItsModeMessageTextAndBar) {
    using C = GameUIController;
    // The rows fall into three groups: commands that enter a mode, commands refused with a
    // message, and commands that return to rest. "Error.CantChangeUnit" marks the refusal of a
    // command that does not belong to the current mode, and those rows expect the text and bar of
    // that mode unchanged.
    const std::vector<CommandCase> cases = {
        {"build at rest", kRest, Button(&C::BuildButton), GameUIMode::Build, "", "Build Unit",
         "----"},
        {"ability at rest", kRest, Button(&C::AbilityButton), GameUIMode::Ability, "",
         "Perform Ability", "----"},
        {"move at rest", kRest, Button(&C::MoveButton), GameUIMode::UnitMovement, "", "Move Unit",
         "--m-"},
        {"move nowhere", [](GameUIRun& a_r) { a_r.battle->area = 1; }, Button(&C::MoveButton),
         GameUIMode::CameraMovement, "Error.MoveNodeNotAvailable", "Select Action", "bamt"},
        {"attack in range", [](GameUIRun& a_r) { a_r.battle->inRange = true; },
         Button(&C::AttackButton), GameUIMode::Attack, "", "Attack Unit", "----"},
        {"attack out of range", kRest, Button(&C::AttackButton), GameUIMode::CameraMovement,
         "Error.ErrorNoTargetInRange", "Select Action", "bamt"},
        {"level up at rest", kRest, Button(&C::LevelUpButton), GameUIMode::LevelUp, "",
         "Level up Unit", "bamt"},
        {"second move without a path", Button(&C::MoveButton), Button(&C::MoveButton),
         GameUIMode::UnitMovement, "", "Move Unit", "--m-"},
        {"attack while moving", Button(&C::MoveButton), Button(&C::AttackButton),
         GameUIMode::UnitMovement, "Error.CantChangeUnit", "Move Unit", "--m-"},
        {"build while moving", Button(&C::MoveButton), Button(&C::BuildButton),
         GameUIMode::UnitMovement, "Error.CantChangeUnit", "Move Unit", "--m-"},
        {"move while building", Button(&C::BuildButton), Button(&C::MoveButton), GameUIMode::Build,
         "Error.CantChangeUnit", "Build Unit", "----"},
        {"move while choosing an ability", Button(&C::AbilityButton), Button(&C::MoveButton),
         GameUIMode::Ability, "Error.CantChangeUnit", "Perform Ability", "----"},
        {"level up while attacking",
         [](GameUIRun& a_r) { a_r.battle->inRange = true, a_r.ui->AttackButton(); },
         Button(&C::LevelUpButton), GameUIMode::Attack, "Error.CantChangeUnit", "Attack Unit",
         "----"},
        {"card confirmed at rest", kRest,
         [](GameUIRun& a_r) { a_r.ui->BuildCardConfirmed(a_r.Design(), 0); },
         GameUIMode::CameraMovement, "Error.NoTargetSelected", "Select Action", "bamt"},
        {"level-up drag at rest", kRest, Button(&C::LevelUpConfirmed), GameUIMode::CameraMovement,
         "Error.NoTargetSelected", "Select Action", "bamt"},
        {"Rad gain while building", Button(&C::BuildButton), Button(&C::RadGain), GameUIMode::Build,
         "Error.CantChangeUnit", "Build Unit", "----"},
        {"card too dear", Button(&C::BuildButton),
         [](GameUIRun& a_r) { a_r.ui->BuildCardChosen(a_r.Design(), a_r.Side(0)->RAD() + 1); },
         GameUIMode::Build, "Error.BuildRadNotSufficient", "Build Unit", "----"},
        {"level up without Rad",
         [](GameUIRun& a_r) {
             (void)a_r.Side(0)->UseRAD(a_r.Side(0)->RAD()), a_r.ui->LevelUpButton();
         },
         Button(&C::LevelUpConfirmed), GameUIMode::LevelUp, "Error.LevelRadNotSufficient",
         "Level up Unit", "bamt"},
        {"attack without a target",
         [](GameUIRun& a_r) { a_r.battle->inRange = true, a_r.ui->AttackButton(); },
         Button(&C::AttackButton), GameUIMode::Attack, "Error.NoTargetSelected", "Attack Unit",
         "----"},
        {"a chosen target",
         [](GameUIRun& a_r) { a_r.battle->inRange = true, a_r.ui->AttackButton(); },
         [](GameUIRun& a_r) {
             // The target is set first because TargetChanged makes the controller read it from the
             // battle view. With a target chosen, the bar goes from "----" to "---t", so the
             // attack button can confirm.
             a_r.battle->target = a_r.Side(1)->Hero();
             a_r.ui->TargetChanged();
         },
         GameUIMode::Attack, "", "Attack Unit", "---t"},
        {"cancel while building", Button(&C::BuildButton), Button(&C::Cancel),
         GameUIMode::CameraMovement, "", "Select Action", "bamt"},
        {"the ability controller is done", Button(&C::AbilityButton),
         [](GameUIRun& a_r) {
             // The ability controller asks for the mode through its own requester, not through a
             // button of the UI, and the result must equal a cancel.
             a_r.ui->AbilityController()->ModeRequester()->RequestMode(GameUIMode::CameraMovement);
         },
         GameUIMode::CameraMovement, "", "Select Action", "bamt"},
    };
    // All cases share one match, which works because each one is undone at the start of the next
    // and none may spend a point.
    GameUIRun run;
    run.Start(kHuman);
    ASSERT_EQ(run.Active(), run.Side(0));
    const std::int32_t rad = run.Side(0)->RAD();
    const std::int32_t points = run.Input(0)->CurrentAction();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel ends the mode that the previous case left open. It has to come first, as the
        // assertion below expects the UI at rest with the hero selected.
        run.ui->Cancel();
        // Adds back just what is missing: after the case that spends all Rad this generates the
        // full starting amount, after the others 0. The battle is then reset in place, because the
        // controller holds the same object and would not see a new one.
        run.Side(0)->GenerateRad(rad - run.Side(0)->RAD());
        *run.battle = ScriptedBattle{};
        run.hud->flashes.clear();
        ASSERT_EQ(run.Input(0)->CurrentActor(), run.Side(0)->Hero()) << "the hero is selected";
        c.before(run);
        // Cleared a second time so that messages from the preparing step do not count as the
        // command's own.
        run.hud->flashes.clear();
        // Taken after the preparing step, so a refused command is compared with the mode it was
        // given in and not with rest.
        const GameUIMode before = run.ui->Mode();
        const std::string beforeBar = run.hud->Bar();
        c.command(run);
        EXPECT_EQ(run.ui->Mode(), c.mode);
        EXPECT_EQ(run.hud->flashes, std::string(c.flash).empty()
                                        ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.flash});
        EXPECT_EQ(run.hud->actionText, c.text);
        EXPECT_EQ(run.hud->Bar(), c.bar);
        // No case chooses a path, so any mode other than rest announces one point that can be
        // cancelled.
        EXPECT_EQ(run.hud->cancelable, c.mode == GameUIMode::CameraMovement ? 0 : 1);
        if (std::string_view(c.flash) == "Error.CantChangeUnit") {
            EXPECT_EQ(run.ui->Mode(), before) << "a refused command changes nothing";
            EXPECT_EQ(run.hud->Bar(), beforeBar);
        }
        EXPECT_EQ(run.Input(0)->CurrentAction(), points) << "no command spent a point";
    }
}

// Turns ----------------------------------------------------------------------------------

class GameUITurnTest : public ::testing::TestWithParam<const char*> {};

// The match starts as a hotseat for each parameter, and the opponent's type is swapped just before
// the turn changes. The test thus decides when the opponent's turn ends, and the same steps cover
// a person, the computer and a remote player.
TEST_P(GameUITurnTest, APersonsTurnShowsTheControlsAndAnyOtherTurnHidesThem) {
    const Key opponent(GetParam());
    const bool controls = opponent == kHuman;
    GameUIRun run;
    run.Start(kHuman);
    ASSERT_EQ(run.Active(), run.Side(0));
    EXPECT_TRUE(run.hud->countdown);
    EXPECT_EQ(run.hud->human, run.Side(0));
    EXPECT_EQ(run.hud->Bar(), "bamt") << "the hero may build";
    EXPECT_TRUE(run.hud->radGenerate.has_value()) << "the hero's Rad gain";
    // A mode is left open on purpose, so that the checks after the turn change can show it being
    // cancelled.
    run.ui->BuildButton();
    ASSERT_EQ(run.ui->Mode(), GameUIMode::Build);

    // This has to happen before Deactivate, since the UI looks at the new active player's type
    // when the turn passes.
    run.MakeOpponent(opponent);
    run.Input(0)->Deactivate();
    ASSERT_EQ(run.Active(), run.Side(1));
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement) << "the turn change cancels";
    EXPECT_FALSE(run.hud->buildList);
    EXPECT_FALSE(run.hud->abilityList);
    EXPECT_EQ(run.hud->countdown, controls);
    EXPECT_EQ(run.hud->bars, controls);
    EXPECT_EQ(run.hud->Bar(), controls ? "bamt" : "----");
    EXPECT_EQ(run.battle->overview, !controls);
    EXPECT_EQ(run.hud->human, controls ? run.Side(1) : nullptr);
    EXPECT_EQ(run.hud->enemy, controls ? nullptr : run.Side(1));
    // During another's turn the mini map keeps the colours of the person at the device; it follows
    // the active side just when that side is a person.
    EXPECT_EQ(run.hud->miniMapFaction, controls ? run.Side(1) : run.Side(0));
    run.ui->BuildButton();  // nobody at this device plays another's turn
    EXPECT_EQ(run.ui->Mode(), controls ? GameUIMode::Build : GameUIMode::CameraMovement);

    // With a person as the opponent the build mode is open again at this point, so this turn
    // change also starts from a mode under way.
    run.Input(1)->Deactivate();
    ASSERT_EQ(run.Active(), run.Side(0));
    EXPECT_TRUE(run.hud->countdown);
    EXPECT_EQ(run.hud->human, run.Side(0));
    EXPECT_EQ(run.hud->Bar(), "bamt");
}

// The parameter serves as the test's name suffix, which GoogleTest allows because the type names
// consist of letters alone.
INSTANTIATE_TEST_SUITE_P(Players, GameUITurnTest,
                         ::testing::Values("HumanPlayerType", "AIPlayerType", "NetworkPlayerType"),
                         [](const auto& a_info) { return std::string(a_info.param); });

// Two units are needed, one that runs out of points and one that still has some. A unit cannot act
// in the turn it is built, so the test plays through a full round before it looks at the jump.
TEST(GameUIControllerTest, ThePersonWhoSpentTheLastPointJumpsToTheClosestUnitThatCanAct) {
    GameUIRun run;
    run.Start(kHuman);
    const auto hero = run.Side(0)->Hero();
    run.ui->BuildButton();
    run.ui->BuildCardConfirmed(run.Design(), 0);
    ASSERT_EQ(run.Side(0)->BuildUnits().Count(), 2u) << "the hero built a unit";
    ActorPtr built;
    // Besides the hero there is one unit, so the loop ends with that one whatever the order of the
    // container.
    for (const auto& [id, unit] : run.Side(0)->BuildUnits()) {
        built = unit != hero ? unit : built;
    }
    // The unit acts from the next turn on.
    for (int i = 0; i < 10 && run.Active() == run.Side(0); ++i) {
        run.ui->Skip();
    }
    ASSERT_EQ(run.Active(), run.Side(1));
    run.Input(1)->Deactivate();
    ASSERT_EQ(run.Active(), run.Side(0));
    ASSERT_EQ(run.Input(0)->CurrentActor(), hero);
    ASSERT_GT(built->CurrentAction(), 0);

    run.ui->MoveButton();  // a mode under way is cancelled when the points run out
    ASSERT_EQ(run.ui->Mode(), GameUIMode::UnitMovement);
    // Stops as soon as the cursor leaves the hero, so the new unit's points are untouched when
    // they are checked.
    for (int i = 0; i < 10 && run.Input(0)->CurrentActor() == hero; ++i) {
        run.ui->Skip();
    }
    EXPECT_EQ(hero->CurrentAction(), 0);
    EXPECT_EQ(run.Active(), run.Side(0)) << "the built unit can still act";
    EXPECT_EQ(run.Input(0)->CurrentActor(), built);
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    EXPECT_EQ(run.hud->unit, built);
    EXPECT_EQ(run.hud->Bar(), "-amt") << "only the hero builds";
    EXPECT_EQ(run.hud->remaining, built->CurrentAction());
}

// A level up costs the Rad stat of the level it leads to, not of the present one, so the cost is
// read at level + 1.
TEST(GameUIControllerTest, AConfirmedLevelUpPaysItsRadAndRefreshesTheBars) {
    GameUIRun run;
    run.Start(kHuman);
    const auto hero = run.Side(0)->Hero();
    const std::int32_t level = hero->Level();
    const std::int32_t cost =
        hero->StatValueInLevel(kel::game::crafting::Keys::Stat().RadCost, level + 1);
    const std::int32_t rad = run.Side(0)->RAD();
    // The test needs a hero it can afford to raise; without enough Rad the confirmation would be
    // refused and the checks below would say nothing.
    ASSERT_LE(cost, rad);
    run.ui->LevelUpButton();
    EXPECT_EQ(run.hud->radCost, cost);
    EXPECT_TRUE(run.hud->levelDrag);
    EXPECT_TRUE(run.hud->levelDiff);
    run.ui->LevelUpConfirmed();
    EXPECT_EQ(hero->Level(), level + 1);
    EXPECT_EQ(run.Side(0)->RAD(), rad - cost);
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    EXPECT_FALSE(run.hud->levelDrag);
    EXPECT_FALSE(run.hud->levelDiff);
    EXPECT_EQ(run.hud->remaining, hero->CurrentAction());
}

// Runs the controller with the real BattleView in place of the scripted one. This covers the link
// from a tapped target through the target system and the view to the selected path.
TEST(GameUIControllerTest, OnTheFieldsOwnViewsAPersonMovesAUnitAlongTheChosenPath) {
    GameUIRun run;
    const auto targets = KObject::Make<kel::game::target::TargetSelectionSystem>(nullptr);
    // Set before Start, which picks the field over the scripted battle when it is not null. The
    // view shares the target system with the test, so the test can read the offer and tap it.
    run.field = std::make_shared<vandrel::gameui::BattleView>(
        battlefieldtest::MakeCameras(run.Map().Level()), targets);
    run.Start(kHuman);
    const auto hero = run.Side(0)->Hero();

    run.ui->AttackButton();
    EXPECT_EQ(run.hud->flashes, std::vector<std::string>{"Error.ErrorNoTargetInRange"});
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    run.ui->MoveButton();
    EXPECT_EQ(run.hud->flashes.back(), "Error.MoveNodeNotAvailable")
        << "the hero steps only aside, and no side node joins the start";
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);

    // A unit built in this turn moves in the next.
    run.ui->BuildButton();
    run.ui->BuildCardConfirmed(run.Design(), 0);
    ActorPtr unit;
    for (const auto& [id, built] : run.Side(0)->BuildUnits()) {
        unit = built != hero ? built : unit;
    }
    ASSERT_NE(unit, nullptr);
    // The hero's points are skipped away until the turn passes; the limit keeps a turn that does
    // not end from looping forever.
    for (int i = 0; i < 10 && run.Active() == run.Side(0); ++i) {
        run.ui->Skip();
    }
    run.Input(1)->Deactivate();
    ASSERT_EQ(run.Active(), run.Side(0));
    // A new turn begins with the cursor on the hero, so the test moves it to the built unit, whose
    // selection follows the cursor.
    run.Input(0)->JumpToNode(unit->CurrentSlot());
    ASSERT_EQ(run.Input(0)->CurrentActor(), unit);
    // Remembered because the offered area also contains the node the unit stands on, which is no
    // goal.
    kel::game::map::Node* start = unit->CurrentNode();

    run.ui->MoveButton();
    ASSERT_EQ(run.ui->Mode(), GameUIMode::UnitMovement);
    EXPECT_EQ(run.field->Camera(), vandrel::gameui::IBattleView::CameraView::Overview);
    kel::game::map::Node* goal = nullptr;
    for (kel::game::map::Node* node : targets->NodeMovementTargetSystem().PathArea()) {
        // Keeps the first node that is not the start; once goal is set, later nodes leave it as it
        // is.
        goal = goal == nullptr && node != start ? node : goal;
    }
    ASSERT_NE(goal, nullptr) << "the unit can step forward";
    kel::game::target::TargetViewPtr view;
    for (const auto& candidate : targets->ActiveTargetSystem()->TargetViews()) {
        view = candidate->Target() == goal ? candidate : view;
    }
    ASSERT_NE(view, nullptr);
    // The press changes the selection in the target system; TargetChanged then tells the
    // controller to read it, as the view does not do so by itself here.
    battlefieldtest::Press(view);
    run.ui->TargetChanged();
    ASSERT_NE(run.field->SelectedPath(), nullptr);
    // With a path chosen, the points shown as cancelable are the length of the path and no longer
    // the single point announced on entering the mode.
    EXPECT_EQ(run.hud->cancelable, run.field->SelectedPath()->MoveDistance());
    EXPECT_EQ(run.hud->miniMapArea, targets->NodeMovementTargetSystem().PathArea().size());
    EXPECT_TRUE(run.hud->miniMapPath);

    // The second press of the same button confirms the chosen path and starts the movement.
    run.ui->MoveButton();
    // Steps one frame more than the timing takes, so the movement has ended before the position
    // and the mode are checked.
    run.StepFrames(run.timing.frames + 1);
    EXPECT_EQ(unit->CurrentNode(), goal);
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    EXPECT_EQ(run.field->Camera(), vandrel::gameui::IBattleView::CameraView::Node);
    EXPECT_EQ(targets->ActiveTargetSystem(), nullptr) << "the offer is gone";
    EXPECT_EQ(run.hud->miniMapArea, 0u) << "the mini map's colours are back";
    EXPECT_EQ(run.hud->miniMapNode, run.Input(0)->CurrentNode());
    EXPECT_EQ(run.hud->nodeUnits, run.Input(0)->CurrentNodeSlot());
}

// The result depends on who died and on what the opponent is: the death of the opponent's hero
// gives "Succeeded" against the computer or a remote player but "Failed" against a second person
// at the device. Leaving the match counts as "Failed" too.
TEST(GameUIControllerTest, TheDeadHerosPlayerDecidesTheMissionOnce) {
    struct Case {
        const char* opponent;
        std::size_t dead;  // whose hero dies; 2: the person leaves
        const char* state;
    };
    GameUIRun run;
    for (const Case& c :
         {Case{"AIPlayerType", 1, "Succeeded"}, Case{"NetworkPlayerType", 1, "Succeeded"},
          Case{"AIPlayerType", 0, "Failed"}, Case{"HumanPlayerType", 1, "Failed"},
          Case{"AIPlayerType", 2, "Failed"}}) {
        SCOPED_TRACE(std::string(c.opponent) + " " + std::to_string(c.dead));
        // A new HUD for each case starts ends at 0 and enabled at false; it must be in place
        // before Start hands it to the controller.
        run.hud = std::make_shared<RecordingHud>();
        run.Start(kHuman);
        run.MakeOpponent(Key(c.opponent));
        if (c.dead < 2) {
            // The damage is far above what the hero can take, so a single call kills it.
            run.Side(c.dead)->Hero()->AddDamage(1000);
        } else {
            run.ui->Back();
        }
        // The end needs frames to run, so the HUD is looked at after the timing's frames and one
        // more.
        run.StepFrames(run.timing.frames + 1);
        EXPECT_EQ(run.hud->ends, 1);
        EXPECT_EQ(run.hud->endState, c.state);
        EXPECT_FALSE(run.hud->enabled);
        // A back press leads to the end when the match is running, as in the last case, so
        // pressing it now would raise ends to 2 if the controller did not remember that the match
        // is over.
        run.ui->Back();
        EXPECT_EQ(run.hud->ends, 1) << "a back press after the end ends nothing";
        EXPECT_EQ(run.mission->State().FullPath(), c.state);
    }
}

// Gestures and the mini map ------------------------------------------------------------

TEST(GameUIControllerTest, SwipesMoveTheCursorAtRestAndTheViewWhileMovingOrAttacking) {
    GameUIRun run;
    run.Start(kHuman);
    const auto hero = run.Side(0)->Hero();
    kel::game::map::Node* start = run.Input(0)->CurrentNode();
    ASSERT_EQ(run.Input(0)->CurrentActor(), hero);

    run.ui->Swipe(Key("Forward"));
    EXPECT_EQ(run.Input(0)->CurrentNode(),
              kel::game::map::MapHelper::FindNextNode(Key("Forward"), start))
        << "nothing in between: the next node";
    // The swipe has moved the cursor off the hero, and the move mode needs the hero selected, so
    // the cursor goes back first.
    run.Input(0)->JumpToNode(hero->CurrentSlot());

    run.ui->MoveButton();
    ASSERT_EQ(run.ui->Mode(), GameUIMode::UnitMovement);
    // While a unit moves, the swipe goes to the view as a direction to look in, and the cursor
    // keeps its node.
    run.ui->Swipe(Key("Left"));
    EXPECT_EQ(run.battle->looked, "Left");
    EXPECT_EQ(run.Input(0)->CurrentNode(), start) << "the cursor stays while moving";

    run.ui->Cancel();
    run.ui->BuildButton();
    // Emptied so that a direction left from the swipe before cannot pass for a new call; an empty
    // text afterwards means the view was not asked.
    run.battle->looked.clear();
    run.ui->Swipe(Key("Forward"));
    EXPECT_EQ(run.battle->looked, "");
    EXPECT_EQ(run.Input(0)->CurrentNode(), start) << "a swipe does nothing while building";

    // A drag leans the camera towards the next node and springs back.
    run.ui->Cancel();
    run.ui->DragStarted();
    run.ui->Drag(Key("Forward"), 0.5F);
    // The camera leans towards a slot, not a node, and the first slot of the next node is the one
    // used.
    EXPECT_EQ(run.battle->towards,
              kel::game::map::MapHelper::FindNextNode(Key("Forward"), start)->NodeSlots().front());
    run.ui->DragEnded();
    // The counter goes up when a drag begins and down when it springs back, so 0 means that each
    // begin had its return.
    EXPECT_EQ(run.battle->drags, 0);
}

TEST(GameUIControllerTest, TheMiniMapTogglesTheOverviewOfEveryUnit) {
    GameUIRun run;
    run.Start(kHuman);
    run.ui->MiniMapPressed();
    EXPECT_TRUE(run.battle->overview);
    EXPECT_EQ(run.battle->overviewUnits, 2u) << "both heroes";
    run.ui->MiniMapPressed();
    EXPECT_FALSE(run.battle->overview);
}

// The ability mode ------------------------------------------------------------------------

// The hero's ability of the configuration ("Council.Signum" takes no target, "Council.Lorica"
// a unit).
kel::game::capability::AbilityPtr HeroAbility(const GameUIRun& a_run, std::string_view a_config) {
    // Compares the end of the id, since the full path may carry more in front of the
    // configuration's name. The hero's list holds a more general type, hence the cast. The result
    // is null when nothing matches, which the caller has to check.
    for (const auto& ability : a_run.Side(0)->Hero()->Abilities()) {
        if (std::string_view(ability->Id().FullPath()).ends_with(a_config)) {
            return std::dynamic_pointer_cast<kel::game::capability::Ability>(ability);
        }
    }
    return nullptr;
}

// Picking a card does not perform the ability: it either focuses the card, shows its cost and
// offers targets, or flashes the reason and releases the cards. The mode stays Ability in both
// cases.
TEST(GameUIAbilityTest, APickedCardIsActivatedOnlyWhenItsPointsAndRadAreThere) {
    struct Case {
        const char* name;
        const char* ability;
        std::function<void(GameUIRun&)> before;
        const char* flash;
        bool activated;
        const char* offered;
    };
    const auto rest = [](GameUIRun&) {};
    const std::vector<Case> cases = {
        {"no target", "Council.Signum", rest, "", true, ""},
        {"a unit target", "Council.Lorica", rest, "", true, "units"},
        {"Rad short", "Council.Signum",
         [](GameUIRun& a_r) { (void)a_r.Side(0)->UseRAD(a_r.Side(0)->RAD() - 1); },
         "Error.RadNotSufficient", false, ""},
    };
    GameUIRun run;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no UI before the first match. From the second case on, the old match is ended
        // first.
        if (run.ui != nullptr) {
            run.ui->Back();  // the units go back to their pools for the next match
        }
        run.hud = std::make_shared<RecordingHud>();
        // A new battle is needed as well as a new HUD, because the kind of target offered in the
        // case before would still be recorded in the old one.
        run.battle = std::make_shared<ScriptedBattle>();
        run.Start(kHuman);
        EXPECT_EQ(run.hud->cardsOf, run.Side(0)->Hero()) << "the cards of the selected unit";
        run.ui->AbilityButton();
        ASSERT_EQ(run.ui->Mode(), GameUIMode::Ability);
        const auto ability = HeroAbility(run, c.ability);
        ASSERT_NE(ability, nullptr);
        // Runs after the mode is open, so the shortage has to be noticed when the card is picked
        // and not on entering the mode.
        c.before(run);
        // Earlier steps may have released the cards too; from here the count covers the pick
        // alone, 0 when it is accepted and 1 when it is refused.
        run.hud->unfocused = 0;
        run.ui->AbilityController()->CardPicked(ability);
        EXPECT_EQ(run.hud->flashes, std::string_view(c.flash).empty()
                                        ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.flash});
        EXPECT_EQ(run.hud->focusedAbility, c.activated ? ability : nullptr);
        EXPECT_EQ(run.hud->unfocused, c.activated ? 0 : 1);
        EXPECT_EQ(run.hud->radCost,
                  c.activated ? std::optional<std::int32_t>(ability->RadCost()) : std::nullopt);
        EXPECT_EQ(run.battle->offered, c.offered);
        EXPECT_EQ(run.battle->overview, std::string_view(c.offered) == "units");
        // The HUD gets a check to call before it lets a card go, and it gets one just for an
        // ability that needs a target.
        EXPECT_EQ(run.hud->targetCheck != nullptr, std::string_view(c.offered) == "units");
        if (run.hud->targetCheck) {
            // The check does more than answer: without a target it also flashes the reason, so the
            // list is emptied to see that message alone.
            run.hud->flashes.clear();
            EXPECT_FALSE(run.hud->targetCheck()) << "nothing chosen";
            EXPECT_EQ(run.hud->flashes, std::vector<std::string>{"Error.NoTargetSelected"});
            run.battle->target = run.Side(1)->Hero();
            EXPECT_TRUE(run.hud->targetCheck());
        }
        EXPECT_EQ(run.ui->Mode(), GameUIMode::Ability);
    }
}

// The first half confirms a card without its target and must cost nothing, so the Rad and points
// noted here still serve as the starting values for the second half.
TEST(GameUIAbilityTest, AConfirmedCardPerformsTheAbilityAndTheModeComesToRest) {
    GameUIRun run;
    run.Start(kHuman);
    const auto hero = run.Side(0)->Hero();
    const std::int32_t rad = run.Side(0)->RAD();
    const std::int32_t points = hero->CurrentAction();

    // A target ability dragged out with nothing chosen performs nothing.
    const auto lorica = HeroAbility(run, "Council.Lorica");
    run.ui->AbilityButton();
    run.ui->AbilityController()->CardPicked(lorica);
    // Goes past the HUD's target check and confirms directly. The controller then has to notice
    // the absent target itself: it logs the error, performs nothing and still comes to rest.
    run.ui->AbilityController()->CardConfirmed(lorica);
    EXPECT_TRUE(testsupport::EngineLogContains("AbilityUIController no target set for ability " +
                                               lorica->Id().FullPath() + " !"));
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    EXPECT_EQ(hero->CurrentAction(), points);
    EXPECT_EQ(run.hud->focusedAbility, nullptr) << "the cards are free again";
    EXPECT_EQ(run.hud->Bar(), "bamt");

    // This ability takes no target, so picking and confirming are enough to perform it.
    const auto signum = HeroAbility(run, "Council.Signum");
    run.ui->AbilityButton();
    run.ui->AbilityController()->CardPicked(signum);
    EXPECT_EQ(run.hud->Bar(), "----");
    run.ui->AbilityController()->CardConfirmed(signum);
    EXPECT_EQ(run.Side(0)->RAD(), rad - signum->RadCost());
    EXPECT_EQ(hero->CurrentAction(), points - signum->ActionCost());
    EXPECT_EQ(run.ui->Mode(), GameUIMode::CameraMovement);
    EXPECT_FALSE(run.hud->abilityList);
    EXPECT_EQ(run.hud->radCost, std::nullopt);
    EXPECT_EQ(run.hud->Bar(), "bamt");
    EXPECT_EQ(run.hud->remaining, hero->CurrentAction());
}

TEST(GameUIAbilityTest, TheCardsFollowOnlyAPersonsSelection) {
    GameUIRun run;
    run.Start(kHuman);
    run.MakeOpponent(kComputer);
    run.Input(0)->Deactivate();
    ASSERT_EQ(run.Active(), run.Side(1));
    // Noted after the turn has passed, so loads caused by the turn change itself are not counted
    // against the computer.
    const int loads = run.hud->cardLoads;
    run.Input(1)->JumpToNode(run.Side(1)->Hero()->CurrentSlot());
    EXPECT_EQ(run.hud->cardLoads, loads) << "not during the computer's turn";
    run.Input(1)->Deactivate();
    // Asks for more loads without fixing the number, since a turn change may load the cards more
    // than once.
    EXPECT_GT(run.hud->cardLoads, loads);
    EXPECT_EQ(run.hud->cardsOf, run.Side(0)->Hero());
}

// A whole match --------------------------------------------------------------------------

struct MatchTrace {
    // Rounds played after the scripted first turn; 150 means that the loop reached its limit and
    // the match did not end.
    int turns = 0;
    std::vector<std::string> flashes;
    std::string endState;
    // Holds the ends seen during the match plus ten for each further one afterwards, so a correct
    // run gives exactly 1.
    int ends = 0;
    GameController::State state = GameController::State::Created;
    // One entry for each step of the first turn: the step's name, the bar and the action text,
    // such as "card ---- Build Unit". The movement adds just "moved" or "stayed".
    std::vector<std::string> firstTurn;
};

// Plays one match from Start to its end and returns what two runs can be compared by. The same run
// can be used again, as the HUD, the battle, the UI and the match controller are all replaced.
MatchTrace PlayAgainstTheComputer(GameUIRun& run, std::uint32_t a_seed) {
    const StubTiming a_timing = run.timing;
    run.hud = std::make_shared<RecordingHud>();
    run.battle = std::make_shared<ScriptedBattle>();
    run.Start(kComputer, a_seed);
    MatchTrace trace;
    const auto person = run.Side(0);
    const auto over = [&] { return run.ui->Ended(); };
    const auto note = [&](const std::string& a_step) {
        trace.firstTurn.push_back(a_step + " " + run.hud->Bar() + " " + run.hud->actionText);
    };
    // The first turn: select the hero, build a unit, move the hero, attack, end the turn.
    const auto hero = person->Hero();
    // Puts the cursor on the hero explicitly, so the script does not depend on where the match
    // begins.
    run.Input(0)->JumpToNode(hero->CurrentSlot());
    note("hero");
    run.ui->BuildButton();
    run.ui->BuildCardChosen(run.Design(), 0);
    note("card");
    run.ui->BuildCardConfirmed(run.Design(), 0);
    note("built");
    NodeSlot* from = hero->CurrentSlot();
    run.ui->MoveButton();
    // Set after the first press has loaded the move area, so the second press finds a path to
    // confirm; without it the second press would leave the unit waiting in the move mode.
    run.battle->pathChosen = true;
    run.ui->TargetChanged();
    note("path");
    run.ui->MoveButton();
    // Lets the movement finish under either timing before the hero's slot is compared.
    run.StepFrames(a_timing.frames + 1);
    trace.firstTurn.push_back(hero->CurrentSlot() != from ? "moved" : "stayed");
    // The scripted battle has no target in range, so this press flashes the first message of the
    // match and the UI stays at rest.
    run.ui->AttackButton();
    note("attack");
    // The rest of the match: the person gains Rad with the hero and skips; the computer plays
    // its turns inside the person's last command.
    for (; trace.turns < 150 && !over(); ++trace.turns) {
        // At most 20 commands are given in one turn, and the turn counter is limited as well, so a
        // match that gets stuck ends in a failed check and not in an endless loop.
        for (int i = 0; i < 20 && !over() && run.Active() == person; ++i) {
            if (run.Input(0)->CurrentActor() == hero) {
                run.ui->RadGain();
            }
            // Asked again because the Rad gain may have used the last point: the computer's turn
            // then runs inside that call, and the match may even be over.
            if (!over() && run.Active() == person) {
                run.ui->Skip();
            }
            run.StepFrames(a_timing.frames + 1);
        }
        run.StepFrames(a_timing.frames + 1);
    }
    // The results are noted before the extra events below, so that anything those events add can
    // be told apart.
    trace.flashes = run.hud->flashes;
    trace.ends = run.hud->ends;
    trace.endState = run.hud->endState;
    trace.state = run.controller->GetState();
    // After the end: another hero's death and a back press end nothing again.
    for (std::size_t i = 0; i < 2; ++i) {
        // A hero that is gone or already dead is passed over; the survivor's death would be a
        // second reason to end the match.
        if (const auto other = run.Side(i)->Hero(); other != nullptr && !other->IsDead()) {
            other->AddDamage(1000);
        }
    }
    run.ui->Back();
    run.StepFrames(a_timing.frames + 1);
    // Adds ten for each end that came late. With one end in the match and none after it the value
    // stays 1 + 10 * 0 = 1; one more would make it 11.
    trace.ends += 10 * (run.hud->ends - trace.ends);
    // A mission whose state moved after the end gets " changed" added to the text, so the one
    // comparison with "Failed" covers both the result and its permanence.
    trace.endState += run.mission->State().FullPath() == trace.endState ? "" : " changed";
    return trace;
}

class GameUIMatchTest : public ::testing::TestWithParam<StubTiming> {};

// Played under both timings with the same expectations, so the outcome must not depend on whether
// actions finish at once or over several frames.
TEST_P(GameUIMatchTest, APersonPlaysAgainstTheComputerToTheEndOfTheMatchOnce) {
    GameUIRun run(GetParam());
    const MatchTrace trace = PlayAgainstTheComputer(run, 11);
    EXPECT_EQ(trace.firstTurn,
              (std::vector<std::string>{"hero bamt Select Action", "card ---- Build Unit",
                                        "built bamt Select Action", "path --m- Move Unit", "moved",
                                        "attack bamt Select Action"}));
    // Being the first message of all, it also shows that selecting, building and moving flashed
    // nothing.
    EXPECT_EQ(trace.flashes.empty() ? "" : trace.flashes.front(), "Error.ErrorNoTargetInRange");
    EXPECT_LT(trace.turns, 150) << "the match ends";
    EXPECT_EQ(trace.ends, 1) << "the end runs once";
    EXPECT_EQ(trace.endState, "Failed") << "the person's hero died";
    EXPECT_EQ(trace.state, GameController::State::Ended);

    // Playing again on the same engine also shows that nothing left over from the first match,
    // such as units or random numbers, influences the second.
    const MatchTrace again = PlayAgainstTheComputer(run, 11);
    EXPECT_EQ(again.turns, trace.turns) << "the same seed, the same match";
    EXPECT_EQ(again.flashes, trace.flashes);
}

INSTANTIATE_TEST_SUITE_P(Timings, GameUIMatchTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

}  // namespace
