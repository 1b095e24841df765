#pragma once
// IRadBuyObserver: what the insufficient-Rad dialog needs of the Rad shop once its scene
// "RadBuyWindow" has loaded: the shop's scene entry takes the after-buy result and hands it to
// its window, which completes it with the state of the purchase ("Succeeded", "Failed").

#include "core/basic/StateCompleteable.h"

namespace vandrel::ui {

class IRadBuyObserver {
public:
    virtual ~IRadBuyObserver() = default;
    // Replaces the observer that the next purchase completes.
    virtual void ExlusiveObserve(kel::basic::StateCompleteablePtr a_observer) = 0;

protected:
    IRadBuyObserver() = default;
    IRadBuyObserver(const IRadBuyObserver&) = default;
    IRadBuyObserver& operator=(const IRadBuyObserver&) = default;
};

}  // namespace vandrel::ui
