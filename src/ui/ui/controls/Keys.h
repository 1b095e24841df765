#pragma once
// The controls' key tables (Controls.Keys): layout spacing and the current item of list
// controls. Namespace-less keys whose texts are their fields' names; VerticalSpace is
// defined and read by no control.

#include "core/structure/Key.h"

namespace kel::ui::controls {

struct Keys {
    struct LayoutKeys {
        structure::Key HorizontalSpace{"HorizontalSpace"};
        structure::Key VerticalSpace{"VerticalSpace"};
    };
    struct ListModelKeys {
        structure::Key CurrentIndex{"CurrentIndex"};
        structure::Key CurrentItem{"CurrentItem"};
    };

    static const LayoutKeys& Layout();
    static const ListModelKeys& ListModel();
};

}  // namespace kel::ui::controls
