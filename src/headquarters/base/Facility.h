#pragma once
// Facility: a building of the headquarters, a stat component; a placeholder that nothing makes.

#include "core/basic/TypeName.h"
#include "core/stats/StatComponent.h"
#include "core/structure/Key.h"

namespace vandrel::base {

class Facility : public kel::stats::StatComponent {
public:
    explicit Facility(kel::structure::Key a_id) : StatComponent(std::move(a_id)) {}
};

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::Facility, "KEL.Game.Vandrel.Base.Facility")
