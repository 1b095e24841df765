#pragma once
// UI.Control.Keys: the signal and property keys of the game's own controls (stat rows, the
// call-out (Spec), the news ticker, the breadcrumb stack, the card selector, the slot items and
// sub-frames). Namespace-less, so a key equals every other key of the same text (the stat
// control's "Name" is the stat key "Name").

#include "core/structure/Key.h"

namespace vandrel::ui::control {

struct Keys {
    struct StatControlKeys {
        kel::structure::Key Icon{"Icon"};
        kel::structure::Key Name{"Name"};
        kel::structure::Key Value{"Value"};
        kel::structure::Key Bonus{"Bonus"};
    };
    struct SpecControlKeys {
        kel::structure::Key Label{"Label"};
        kel::structure::Key StartPos{"StartPos"};
        kel::structure::Key LabelChangedSignal{"LabelChangedSignal"};
        kel::structure::Key StartPosChangedSignal{"StartPosChangedSignal"};
    };
    struct TickerKeys {
        kel::structure::Key TickerText{"TickerText"};
        kel::structure::Key TickerTextChangedSignal{"TickerTextChangedSignal"};
    };
    struct BreadcrumbStackKeys {
        kel::structure::Key SubModeOpenedSignal{"SubModeOpenedSignal"};
        kel::structure::Key SubModeClosedSignal{"SubModeClosedSignal"};
    };
    struct CardSelectorManagerKeys {
        kel::structure::Key CreateCardSelectorSignal{"CreateCardSelectorSignal"};
        kel::structure::Key CardAddedSignal{"CardAddedSignal"};
    };
    struct SlotItemManagerKeys {
        kel::structure::Key SlotAddedSignal{"SlotAddedSignal"};
        kel::structure::Key SlotRemovedSignal{"SlotRemovedSignal"};
    };
    struct FrameControlKeys {
        kel::structure::Key SubFrameActive{"SubFrameActive"};
        kel::structure::Key SubFrameActiveChangedSignal{"SubFrameActiveChangedSignal"};
    };
    struct Signal {
        static const FrameControlKeys& FrameControl();
    };

    static const StatControlKeys& StatControl();
    static const SpecControlKeys& SpecControl();
    static const TickerKeys& Ticker();
    static const BreadcrumbStackKeys& BreadcrumbStack();
    static const CardSelectorManagerKeys& CardSelectorManager();
    static const SlotItemManagerKeys& SlotItemManager();
};

}  // namespace vandrel::ui::control
