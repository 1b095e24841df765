#pragma once
// HeroCard: a card showing a hero (the hero selection's cards); an access card that adds
// nothing, with a view of its own.

#include <memory>

#include "content/ui/control/AccessCardControl.h"

namespace vandrel::herosystem {

class HeroCard : public ui::control::AccessCardControl {
public:
    using AccessCardControl::AccessCardControl;
};

using HeroCardPtr = std::shared_ptr<HeroCard>;

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroCard, "KEL.Game.Vandrel.HeroSystem.HeroCard")
