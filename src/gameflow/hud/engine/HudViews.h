#pragma once
// The views of the in-game HUD.
//
// ButtonFunctionBarKBehavior binds a ButtonFunctionBar: it takes four button views of the
// template "Button.Circle" from the button system and binds them, in the order build, ability,
// attack, move, to the bar's buttons, then freezes the button system's layout, so the buttons
// keep their places while the modes show and hide them. Its RemoveComponent runs the base
// removal, gives the four views back in the order build, ability, move, attack and unfreezes
// the layout. Without a button system the bar has no views (logged).
//
// GameWindowKBehavior binds a GameWindow: its scene-set part views, in this order, to the back
// button, the stat frame, the Rad view, the action bar, the function bar, the ability card list,
// the build card list, the level-up button, the level-up drag button, the name label, the
// countdown and the node's unit icons. A view that is not set leaves its element unshown. Its
// RemoveComponent unbinds them all and then runs the function bar view's RemoveComponent.
//
// GameEndDialogKBehavior binds a GameEndDialog: the dialog view's binding, then its outcome
// list view to the dialog's outcome list.

#include <cstddef>
#include <memory>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "gameflow/hud/ButtonFunctionBar.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::hud::engine {

class ButtonFunctionBarKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    static constexpr const char* kTag = "ButtonFunctionBarKBehavior";

    ButtonFunctionBarKBehavior() = default;

    void RemoveComponent() override;

    // The views bound to build, ability, move and attack; none while unbound.
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* BuildUnitButtonView() const {
        return m_buildUnitButton.Get();
    }
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* AbilityButtonView() const {
        return m_abilityButton.Get();
    }
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* MoveButtonView() const {
        return m_moveButton.Get();
    }
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* AttackButtonView() const {
        return m_attackButton.Get();
    }

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ButtonFunctionBarPtr m_bar;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_buildUnitButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_abilityButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_moveButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_attackButton;
};

class GameWindowKBehavior
    : public vandrel::ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, GameWindow,
                                                     12> {
public:
    // The scene-set views, in their binding order.
    enum Part : std::size_t {
        BackButton,
        StatFrame,
        RadView,
        ActionBar,
        FunctionBar,
        AbilityList,
        BuildList,
        LevelUpButton,
        LevelUpPerformButton,
        PlayerName,
        RoundTimeLeft,
        NodeUnitList,
    };

    GameWindowKBehavior();

    [[nodiscard]] kel::mvc::engine::KComponentKBehavior* View(Part a_part) const {
        return partView(a_part);
    }

    void RemoveComponent() override;
};

class GameEndDialogKBehavior
    : public vandrel::ui::control::engine::PartsView<kel::ui::engine::DialogKBehavior,
                                                     GameEndDialog, 1> {
public:
    enum Part : std::size_t { OutcomeList };

    GameEndDialogKBehavior();
};

}  // namespace vandrel::hud::engine

KEL_TYPE_NAME(vandrel::hud::engine::ButtonFunctionBarKBehavior,
              "KEL.Game.Vandrel.HUD.Engine.ButtonFunctionBarKBehavior")
KEL_TYPE_NAME(vandrel::hud::engine::GameWindowKBehavior,
              "KEL.Game.Vandrel.HUD.Engine.GameWindowKBehavior")
KEL_TYPE_NAME(vandrel::hud::engine::GameEndDialogKBehavior,
              "KEL.Game.Vandrel.HUD.Engine.GameEndDialogKBehavior")
