#include "core/basic/Scheduler.h"

namespace kel::basic {

using structure::Key;

const Key& Scheduler::k_NoUpdate() {
    static const Key* s_key = new Key("NoUpdate");
    return *s_key;
}

const Key& Scheduler::Priority::k_Low() {
    static const Key* s_key = new Key("Low");
    return *s_key;
}

const Key& Scheduler::Priority::k_Medium() {
    static const Key* s_key = new Key("Medium");
    return *s_key;
}

const Key& Scheduler::Priority::k_High() {
    static const Key* s_key = new Key("High");
    return *s_key;
}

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
