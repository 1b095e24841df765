/*
 * Gives the base view one getter per offer, through which it reaches the component for each part.
 */
#include "headquarters/iapsytem/engine/RadBuyWindowKBehavior.h"

namespace vandrel::iapsytem::engine {

using kel::mvc::KComponentPtr;

// A getter's position is its part index and must match the Part enum and the index passed to
// SetPartView: 0 is Rad500, 1 is Rad1500 and 2 is Rad3500.
RadBuyWindowKBehavior::RadBuyWindowKBehavior()
    : PartsView("RadBuyWindow", {
                                    [](const RadBuyWindow& a_window) -> KComponentPtr {
                                        return a_window.Rad500BuyControl();
                                    },
                                    [](const RadBuyWindow& a_window) -> KComponentPtr {
                                        return a_window.Rad1500BuyControl();
                                    },
                                    [](const RadBuyWindow& a_window) -> KComponentPtr {
                                        return a_window.Rad3500BuyControl();
                                    },
                                }) {}

}  // namespace vandrel::iapsytem::engine
