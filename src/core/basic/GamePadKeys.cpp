/*
 * Returns each key table by reference from its singleton, so callers read the keys without copying
 * them.
 */
#include "core/basic/GamePadKeys.h"

#include "core/structure/Singleton.h"

namespace kel::basic {

const GamePadKeys::InputKeys& GamePadKeys::Input() {
    return structure::Singleton<InputKeys>::Instance();
}

const GamePadKeys::SignalKeys& GamePadKeys::Signal() {
    return structure::Singleton<SignalKeys>::Instance();
}

}  // namespace kel::basic
