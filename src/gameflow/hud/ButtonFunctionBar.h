#pragma once
// ButtonFunctionBar: the four command buttons of the in-game HUD, build, ability, move and
// attack (GraphicalTextButtons with the bar's id joined with "BuildUnitButton",
// "AbilityButton", "MoveButton", "AttackButton"), each with its translated label (namespace
// "UI"), its UI icon and its colour name. The operations switch which buttons are enabled
// (an enabled button is shown). Only the hero may build: the bar keeps whether the selected
// unit is the hero (hero mode, off at first), and Default shows the build button only then.
//
//   operation            build        ability  move  attack  hero mode
//   Default, Show        as hero mode on       on    on      kept
//   Hide                 off          off      off   off     kept
//   HeroMode             on           kept     kept  kept    set
//   UnitMode             off          kept     kept  kept    cleared
//   MoveMode             off          off      on    off     kept
//   AttackMode           off          off      off   on      kept
//   TargetSelectionMode, BuildMode, AbilityMode: all off, hero mode kept

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/GraphicalTextButton.h"

namespace vandrel::hud {

class ButtonFunctionBar : public kel::mvc::KComponent {
public:
    explicit ButtonFunctionBar(kel::structure::Key a_id);

    void Default();
    // Default.
    void Show();
    void Hide();
    void HeroMode();
    void UnitMode();
    void MoveMode();
    void AttackMode();
    void TargetSelectionMode();
    void BuildMode();
    void AbilityMode();

    [[nodiscard]] bool IsHeroMode() const noexcept { return m_heroMode; }

    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& BuildUnitButton() const noexcept {
        return m_buildUnitButton;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& AbilityButton() const noexcept {
        return m_abilityButton;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& MoveButton() const noexcept {
        return m_moveButton;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& AttackButton() const noexcept {
        return m_attackButton;
    }

private:
    // Sets the shown flags of the four buttons.
    void show(bool a_build, bool a_ability, bool a_move, bool a_attack);

    kel::ui::GraphicalTextButtonPtr m_buildUnitButton;
    kel::ui::GraphicalTextButtonPtr m_abilityButton;
    kel::ui::GraphicalTextButtonPtr m_moveButton;
    kel::ui::GraphicalTextButtonPtr m_attackButton;
    bool m_heroMode = false;
};

using ButtonFunctionBarPtr = std::shared_ptr<ButtonFunctionBar>;

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::ButtonFunctionBar, "KEL.Game.Vandrel.HUD.ButtonFunctionBar")
