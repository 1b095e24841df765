#pragma once
// ViewModel.Keys: the card model's signals and the selection kinds of card screens.
// Namespace-less keys whose names hold a dot; no frame of the game reads them.

#include "core/structure/Key.h"

namespace vandrel::ui::viewmodel {

struct Keys {
    struct CardModelKeys {
        kel::structure::Key CardAddedSignal{"CardModel.CardAddedSignal"};
        kel::structure::Key CardSelectionSignal{"CardModel.CardSelectionSignal"};
        kel::structure::Key SelectDetails{"CardModel.SelectDetails"};
    };
    struct SelectionKeys {
        kel::structure::Key Select{"Selection.Select"};
        kel::structure::Key Mount{"Selection.Mount"};
        kel::structure::Key Detail{"Selection.Detail"};
    };

    static const CardModelKeys& CardModel();
    static const SelectionKeys& Selection();
};

}  // namespace vandrel::ui::viewmodel
