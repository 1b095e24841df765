/*
 * Hands out the key groups by reference, each accessor returning the Singleton instance of its own
 * struct type. Callers therefore share one set of keys per group instead of building Key objects
 * from text on every use.
 */
#include "content/ui/control/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::ui::control {

using kel::structure::Singleton;

const Keys::StatControlKeys& Keys::StatControl() {
    return Singleton<StatControlKeys>::Instance();
}
const Keys::SpecControlKeys& Keys::SpecControl() {
    return Singleton<SpecControlKeys>::Instance();
}
const Keys::TickerKeys& Keys::Ticker() {
    return Singleton<TickerKeys>::Instance();
}
const Keys::BreadcrumbStackKeys& Keys::BreadcrumbStack() {
    return Singleton<BreadcrumbStackKeys>::Instance();
}
const Keys::CardSelectorManagerKeys& Keys::CardSelectorManager() {
    return Singleton<CardSelectorManagerKeys>::Instance();
}
const Keys::SlotItemManagerKeys& Keys::SlotItemManager() {
    return Singleton<SlotItemManagerKeys>::Instance();
}
// The struct is declared directly in Keys; only its accessor sits in the nested Signal.
const Keys::FrameControlKeys& Keys::Signal::FrameControl() {
    return Singleton<FrameControlKeys>::Instance();
}

}  // namespace vandrel::ui::control
