#pragma once
// What the in-game UI controller drives besides the input systems: the HUD (IGameHud: the
// function bar, the action bar, the build card and ability lists, the Rad view, the countdown,
// the stat frame, the level-up drag button, the flashed messages and the end dialog) and the
// battlefield's views (IBattleView: the camera, the target selection and the weapon
// selection). The HUD decides nothing about the rules; the controller decides and calls these.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "core/structure/Key.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/input/IInputSystem.h"

namespace vandrel::gameui {

// The function bar's operations (which of build, ability, move and attack are shown).
enum class FunctionBarMode {
    Default,
    Hide,
    HeroMode,
    UnitMode,
    MoveMode,
    AttackMode,
    TargetSelectionMode,
    BuildMode,
    AbilityMode,
};

class IGameHud {
public:
    virtual ~IGameHud() = default;

    virtual void SetEnabled(bool a_enabled) = 0;
    virtual void FunctionBar(FunctionBarMode a_mode) = 0;
    virtual void ShowActionBar(bool a_shown) = 0;

    [[nodiscard]] virtual std::int32_t MaxActionCount() const = 0;
    virtual void SetMaxActionCount(std::int32_t a_count) = 0;
    virtual void SetRemainingActionCount(std::int32_t a_count) = 0;
    // Marks that many action points as cancelable; 0 removes the mark.
    virtual void SetCancelableAction(std::int32_t a_count) = 0;
    virtual void SetActionText(std::string_view a_text) = 0;

    virtual void ShowBuildList(bool a_shown) = 0;
    // Every card but the configuration's disabled.
    virtual void FocusBuildList(const kel::structure::Key& a_configuration) = 0;
    virtual void UnfocusBuildList() = 0;
    virtual void ShowAbilityList(bool a_shown) = 0;
    // The ability cards of the unit; none clears the list's current item and selection.
    virtual void LoadAbilityCards(const kel::game::unit::ActorPtr& a_actor) = 0;
    // Every card but the ability's disabled.
    virtual void FocusAbilityCard(const kel::game::capability::AbilityPtr& a_ability) = 0;
    // Every card enabled again, the selection cleared.
    virtual void UnfocusAbilityCards() = 0;
    virtual void DeselectAbilityCard() = 0;
    // The check a dragged-out card must pass; none: it always passes.
    virtual void SetAbilityTargetCheck(std::function<bool()> a_check) = 0;

    virtual void ShowRadCost(std::int32_t a_cost) = 0;
    virtual void HideRadCost() = 0;
    // Hides the Rad view's cost and gain parts.
    virtual void HideRadAll() = 0;
    virtual void ShowRadGenerate(std::int32_t a_gain) = 0;

    // Starts the turn countdown (the round time) and shows it.
    virtual void StartCountdown() = 0;
    virtual void HideCountdown() = 0;

    // Build cards, Rad view and name of the person whose turn it is.
    virtual void SelectHumanFaction(const kel::game::unit::FactionPtr& a_faction) = 0;
    // Name of the other player; no Rad view.
    virtual void SelectEnemyFaction(const kel::game::unit::FactionPtr& a_faction) = 0;
    // The stat frame's unit; none empties it.
    virtual void SelectUnit(const kel::game::unit::ActorPtr& a_actor) = 0;
    virtual void ShowWeapon(const kel::game::crafting::WeaponPtr& a_weapon) = 0;
    virtual void ShowAbility(const kel::game::capability::AbilityPtr& a_ability) = 0;
    virtual void ShowLevelDiff() = 0;
    virtual void HideLevelDiff() = 0;
    virtual void EnableLevelUpDrag(bool a_enabled) = 0;

    // The icons of the units on the slot's node; none empties the list.
    virtual void ShowNodeUnits(kel::game::map::NodeSlot* a_slot) = 0;

    // The mini map: the player it is shown for, the node of the cursor, the move area with
    // the chosen path (none: the area alone), and its colours back to normal.
    virtual void MiniMapFaction(const kel::game::unit::FactionPtr& a_faction) = 0;
    virtual void MiniMapSelectNode(kel::game::map::Node* a_node) = 0;
    virtual void MiniMapPath(const std::vector<kel::game::map::Node*>& a_area,
                             const kel::game::map::Path* a_path) = 0;
    virtual void MiniMapResetColors() = 0;

    // Flashes the player error (namespace "Message", type "Message.Error", 2 seconds).
    virtual void Flash(const kel::structure::Key& a_message) = 0;
    // Loads and shows the end dialog of the mission and lets go of the HUD's views.
    virtual void ShowEnd(const missionsystem::AbstractMissionPtr& a_mission) = 0;

protected:
    IGameHud() = default;
    IGameHud(const IGameHud&) = default;
    IGameHud& operator=(const IGameHud&) = default;
};

class IBattleView {
public:
    // The camera's modes: on the current node, over the whole field, on one target.
    enum class CameraView { Node, Overview, Single };

    virtual ~IBattleView() = default;

    [[nodiscard]] virtual CameraView Camera() const = 0;
    // Looks along the map direction (in the overview).
    virtual void ShowDirection(const kel::structure::Key& a_mapDirection) = 0;
    // A drag moves the camera towards a slot by the amount, and springs back when it ends.
    virtual void BeginNodeSlotTransition() = 0;
    virtual void NodeSlotTransition(kel::game::map::NodeSlot* a_target, float a_amount) = 0;
    virtual void ReturnNodeSlotTransition() = 0;
    // Offers every unit on the field as a target (the overview's markers).
    virtual void LoadOverviewTargets(const std::vector<kel::game::unit::ActorPtr>& a_units) = 0;

    virtual void CameraToNodeMode() = 0;
    // Overview camera looking along the map direction.
    virtual void CameraToOverview(const kel::structure::Key& a_forward) = 0;
    virtual void ShowNodeSlot(kel::game::map::NodeSlot* a_slot) = 0;
    virtual void HideTargets() = 0;

    // Offers the nodes the unit can reach with the points (the hero to the sides, any other
    // unit along its forward branch); the count of nodes offered, its own included.
    virtual std::int32_t LoadMoveArea(const kel::game::unit::ActorPtr& a_actor,
                                      std::int32_t a_actions, bool a_hero) = 0;
    // The nodes of the offered move area.
    [[nodiscard]] virtual std::vector<kel::game::map::Node*> MoveArea() const = 0;
    // The path chosen in the offered area, or none.
    [[nodiscard]] virtual const kel::game::map::Path* SelectedPath() const = 0;

    // Loads the unit's weapons and offers their targets; false without a target in range.
    virtual bool ShowWeapons(const kel::game::input::IInputSystemPtr& a_input) = 0;
    virtual void HideWeapons() = 0;
    [[nodiscard]] virtual kel::game::crafting::WeaponPtr SelectedWeapon() const = 0;
    [[nodiscard]] virtual kel::game::unit::ActorPtr SelectedTargetActor() const = 0;

    // The targets of an ability: units on the unit's lane, nodes within the range, or the
    // lanes from the slot.
    virtual void LoadUnitTargetsOnLane(const kel::game::unit::ActorPtr& a_actor,
                                       std::int32_t a_range,
                                       const kel::game::target::ITargetFilter* a_filter) = 0;
    virtual void LoadNodeTargets(const kel::game::unit::ActorPtr& a_actor, std::int32_t a_range,
                                 const kel::game::target::ITargetFilter* a_filter) = 0;
    virtual void LoadLaneTargets(kel::game::map::NodeSlot* a_slot) = 0;
    // What the target selection offers as chosen; none without a choice.
    [[nodiscard]] virtual kel::game::target::ITarget* SelectedTarget() const = 0;

protected:
    IBattleView() = default;
    IBattleView(const IBattleView&) = default;
    IBattleView& operator=(const IBattleView&) = default;
};

}  // namespace vandrel::gameui
