/*
 * Tells the two Rad frame views which child of the shown frame belongs to each of their parts.
 * Each constructor hands PartsView a name and a list of small functions, which are given the frame
 * when called, so no child is stored here. The base-frame view repeats the six entries of the
 * plain one because its functions take a different frame type.
 */
#include "headquarters/ui/engine/RadViewFrameKBehaviors.h"

namespace vandrel::ui::engine {

using kel::mvc::KComponentPtr;

// Entries match the Part enum by position, from RadLabel at 0 to GenerateDragButton at 5. The
// stated return type turns the various child pointers into the one type the list holds.
RadViewFrameKBehavior::RadViewFrameKBehavior()
    : PartsView("RadViewFrame",
                {
                    [](const RadViewFrame& a_frame) -> KComponentPtr { return a_frame.RadLabel(); },
                    [](const RadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.CostContainer();
                    },
                    [](const RadViewFrame& a_frame) -> KComponentPtr { return a_frame.CostLabel(); },
                    [](const RadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateContainer();
                    },
                    [](const RadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateLabel();
                    },
                    [](const RadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateDragButton();
                    },
                }) {}

// Nine entries for the nine parts in the template argument: an added part needs its enum value,
// its entry here and a higher count together.
BaseRadViewFrameKBehavior::BaseRadViewFrameKBehavior()
    : PartsView("BaseRadViewFrame",
                {
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.RadLabel();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.CostContainer();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.CostLabel();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateContainer();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateLabel();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.GenerateDragButton();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        // The progress parts take positions 6 to 8, after the shared six, so those
                        // keep the same numbers in both enums.
                        return a_frame.ProgressContainer();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.ProgressRadLabel();
                    },
                    [](const BaseRadViewFrame& a_frame) -> KComponentPtr {
                        return a_frame.ProgressMask();
                    },
                }) {}

}  // namespace vandrel::ui::engine
