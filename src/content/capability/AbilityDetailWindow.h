#pragma once
// AbilityDetailWindow: one ability as a large card with three generated texts, the window of
// the scene "AbilityDetailWindow" that a confirmed ability card opens over the current screen.
// Children (bare ids): Card ("AbilityCard", model id TableId(0)), TypeText ("TypeText"),
// CostText ("CostText"), EffectText ("EffectText") and DetailText ("DetailText", which no
// operation writes: it shows what the scene gives it). Every text is translated in the
// namespace "Ability".
//
//   type    the translated "Buff" when the first main module (in module order) lays a stat
//           modifier, "Nuke" when it fires a projectile; empty otherwise, and for an ability
//           without a modular command
//   cost    "RAD <Rad cost>\n<translated "Action"> <action cost>\n"
//   effect  per module, in module order: for a stat-modifying module one line per integer
//           modifier stat with a base stat, in stat order: "<translated base stat> <translated
//           "Increase" or "Decrease"> <value>\n" (a modifier of 0 changes nothing and gives no
//           line); for a projectile module with integer "Damage" and "Range":
//           "<translated "Damage"> <damage>\n<translated "Range"> <range>\n"; nothing for
//           other modules or without a modular command

#include <memory>
#include <string>

#include "content/ui/control/AccessCardControl.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"

namespace vandrel::capability {

class AbilityDetailWindow : public kel::ui::Frame {
public:
    // The scene id "AbilityDetailWindow" (no namespace): the window's scene and its entry.
    static const kel::structure::Key& k_AbilityDetailWindow();

    explicit AbilityDetailWindow(kel::structure::Key a_id);

    // Shows the ability in the card, then writes the type, cost and effect texts; none empties
    // the card and the three texts.
    void Load(const kel::game::capability::AbilityPtr& a_ability);
    // Loads and shows the ability stored under "Ability" in the scene transfer store (it stays
    // stored); false, leaving the window as it is and hidden, when the store holds no ability
    // there (the store logs why). What the window's scene shows each time it is pushed.
    bool ShowStoredAbility();
    // Closes the window's scene: pops "AbilityDetailWindow", hiding it.
    void Close() override;

    [[nodiscard]] const ui::control::AccessCardControlPtr& Card() const noexcept { return m_card; }
    [[nodiscard]] const kel::ui::LabelPtr& TypeText() const noexcept { return m_typeText; }
    [[nodiscard]] const kel::ui::LabelPtr& CostText() const noexcept { return m_costText; }
    [[nodiscard]] const kel::ui::LabelPtr& EffectText() const noexcept { return m_effectText; }
    [[nodiscard]] const kel::ui::LabelPtr& DetailText() const noexcept { return m_detailText; }

private:
    [[nodiscard]] static std::string generateTypeText(
        const kel::game::capability::Ability& a_ability);
    [[nodiscard]] static std::string generateCostText(
        const kel::game::capability::Ability& a_ability);
    [[nodiscard]] static std::string generateEffectText(
        const kel::game::capability::Ability& a_ability);

    ui::control::AccessCardControlPtr m_card;
    kel::ui::LabelPtr m_typeText;
    kel::ui::LabelPtr m_costText;
    kel::ui::LabelPtr m_effectText;
    kel::ui::LabelPtr m_detailText;
};

using AbilityDetailWindowPtr = std::shared_ptr<AbilityDetailWindow>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::AbilityDetailWindow,
              "KEL.Game.Vandrel.Capability.AbilityDetailWindow")
