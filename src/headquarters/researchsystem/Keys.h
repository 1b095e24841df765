#pragma once
// ResearchSystem.Keys: the research types, the research tab category, the research progress
// type with the parameters and stat a research carries, and the research screen's text key.
// Namespace-less keys.

#include "core/structure/Key.h"

namespace vandrel::researchsystem {

struct Keys {
    struct ResearchTypeKeys {
        kel::structure::Key ResearchType{"ResearchType"};
        kel::structure::Key EnableResearch{"Enable.Research"};
        kel::structure::Key EnableUnitSet{"Enable.UnitSet"};
        kel::structure::Key EnableEquipment{"Enable.Equipment"};
        kel::structure::Key EnablePart{"Enable.Part"};
        kel::structure::Key EnableMap{"Enable.Map"};
        kel::structure::Key EnableVisual{"Enable.Visual"};
        kel::structure::Key SpeedUpRadGeneration{"SpeedUp.RadGeneration"};
        kel::structure::Key SpeedUpBuildTime{"SpeedUp.BuildTime"};
        kel::structure::Key SpeedUpResearchTime{"SpeedUp.ResearchTime"};
    };
    struct ResearchCategoryKeys {
        kel::structure::Key Technology{"Technology"};
    };
    struct ResearchKeys {
        kel::structure::Key Research{"Research"};
        kel::structure::Key ResearchLevel{"ResearchLevel"};
        kel::structure::Key ResearchLink{"ResearchLink"};
        kel::structure::Key TargetType{"TargetType"};
    };
    struct ResearchUIKeys {
        kel::structure::Key ErrorNoEntry{"ErrorNoEntry"};
    };

    static const ResearchTypeKeys& Type();
    static const ResearchCategoryKeys& Categories();
    static const ResearchKeys& Research();
    static const ResearchUIKeys& UI();
};

}  // namespace vandrel::researchsystem
