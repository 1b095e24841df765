#pragma once
// The two unit cards, access cards that add nothing: UnitCardControl shows a unit
// configuration in the crafting overview, UnitTypeCardControl a unit type (the unit type list
// of a hero). Their own classes give them their own views.

#include <memory>

#include "content/ui/control/AccessCardControl.h"

namespace vandrel::ui::control {

class UnitCardControl : public AccessCardControl {
public:
    using AccessCardControl::AccessCardControl;
};

class UnitTypeCardControl : public AccessCardControl {
public:
    using AccessCardControl::AccessCardControl;
};

using UnitCardControlPtr = std::shared_ptr<UnitCardControl>;
using UnitTypeCardControlPtr = std::shared_ptr<UnitTypeCardControl>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::UnitCardControl, "KEL.Game.Vandrel.UI.Control.UnitCardControl")
KEL_TYPE_NAME(vandrel::ui::control::UnitTypeCardControl,
              "KEL.Game.Vandrel.UI.Control.UnitTypeCardControl")
