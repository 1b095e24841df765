#pragma once
// The target systems' key tables (Target.Keys): the ids of the systems, the ids of a target
// view's parts, and the keys of what views and systems signal and hold. Keys of one text are
// one key, so "Released" and "Color" are the UI framework's input and renderer keys and
// "Position" the transform key, though this layer sits below the UI.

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
        // The selection button's signal (the UI's input key).
        structure::Key Released{"Released"};
        // A label's text (the UI's label key).
        structure::Key Text{"Text"};
        // The colour properties of views (the UI's renderer key).
        structure::Key Color{"Color"};
        structure::Key IntermediateNode{"IntermediateNode"};
    };

    static const SystemKeys& System();
    static const ViewPartKeys& ViewPart();
    static const ViewKeys& View();
};

}  // namespace kel::game::target
