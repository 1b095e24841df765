#pragma once
// The target systems' key tables (Target.Keys): the ids of the systems, the ids of a target
// view's parts, and the keys of what views and systems signal and hold that the UI's and the
// core's tables do not name (views signal and colour with the UI's keys, follow positions with
// the transform key "Position").

#include "core/structure/Key.h"

namespace kel::game::target {

struct Keys {
    struct SystemKeys {
        structure::Key ActorTargetSystem{"ActorTargetSystem"};
        structure::Key OverviewTargetSystem{"OverviewTargetSystem"};
        structure::Key NodeTargetSystem{"NodeTargetSystem"};
        structure::Key LaneTargetSystem{"LaneTargetSystem"};
        structure::Key ArrowTargetSystem{"ArrowTargetSystem"};
    };
    struct ViewPartKeys {
        structure::Key OverView{"OverView"};
        structure::Key DetailView{"DetailView"};
        structure::Key SelectionButton{"SelectionButton"};
        structure::Key PropertyAccessViewControl{"PropertyAccessViewControl"};
        structure::Key OverviewNameLabel{"OverviewNameLabel"};
        structure::Key DetailNameLabel{"DetailNameLabel"};
        structure::Key DetailDescription{"DetailDescription"};
        structure::Key TargetCube{"TargetCube"};
    };
    struct ViewKeys {
        structure::Key IntermediateNode{"IntermediateNode"};
    };

    static const SystemKeys& System();
    static const ViewPartKeys& ViewPart();
    static const ViewKeys& View();
};

}  // namespace kel::game::target
