/*
 * Maps a priority key to seconds; High has no branch and shares the final 0.1 with unknown keys.
 */
#include "core/basic/Scheduler.h"

namespace kel::basic {

using structure::Key;

float Scheduler::NextUpdate(const Key& a_priority) {
    if (a_priority == Priority::k_Low()) {
        return 0.5F;
    }
    if (a_priority == Priority::k_Medium()) {
        return 0.2F;
    }
    return 0.1F;
}

}  // namespace kel::basic
