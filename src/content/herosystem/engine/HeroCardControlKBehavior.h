#pragma once
// HeroCardControlKBehavior: the view of a hero card; an access card view that adds nothing,
// so the template factory can give hero cards a template of their own.

#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/TypeName.h"

namespace vandrel::herosystem::engine {

class HeroCardControlKBehavior : public ui::control::engine::AccessCardControlKBehavior {};

}  // namespace vandrel::herosystem::engine

KEL_TYPE_NAME(vandrel::herosystem::engine::HeroCardControlKBehavior,
              "KEL.Game.Vandrel.HeroSystem.Engine.HeroCardControlKBehavior")
