/*
 * Groups string keys into structs whose member initializers supply the text, so a
 * default-constructed table is complete; static accessors return them by const reference.
 */
#pragma once
// The model-view key tables: Mvc.Keys.Component, .Transform and .Model.

#include "core/structure/Key.h"

namespace kel::mvc {

struct Keys {
    struct ComponentKeys {
        structure::Key Id{"Id"};
        structure::Key Enabled{"Enabled"};
        structure::Key ObjectEnabled{"ObjectEnabled"};
        structure::Key ObjectDestroyed{"ObjectDestroyed"};
    };
    struct TransformKeys {
        structure::Key Position{"Position"};
        structure::Key Size{"Size"};
        structure::Key Rotation{"Rotation"};
        structure::Key Scale{"Scale"};
        structure::Key Corners{"Corners"};
    };
    // ModelFilter and ModelMapper branch on Insert, Append, Assign and Remove and ignore other
    // kinds; ListModel reports its appends as Insert.
    struct ModelKeys {
        structure::Key Data{"Data"};
        structure::Key Insert{"Insert"};
        structure::Key Append{"Append"};
        structure::Key Assign{"Assign"};
        structure::Key Add{"Add"};
        structure::Key Remove{"Remove"};
    };

    static const ComponentKeys& Component();
    static const TransformKeys& Transform();
    static const ModelKeys& Model();
};

}  // namespace kel::mvc
