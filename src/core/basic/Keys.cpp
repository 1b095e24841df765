/*
 * Hands out the key tables by reference through Singleton, so callers share them instead of
 * building keys of their own.
 */
#include "core/basic/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::basic {

const Keys::SignalKeys& Keys::Signal() {
    return structure::Singleton<SignalKeys>::Instance();
}
const Keys::CommandKeys& Keys::Command() {
    return structure::Singleton<CommandKeys>::Instance();
}
const Keys::CompleteableStateKeys& Keys::CompleteableState() {
    return structure::Singleton<CompleteableStateKeys>::Instance();
}

}  // namespace kel::basic
