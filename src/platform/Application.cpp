/*
 * Holds the quit request in one atomic flag that different threads can set and poll.
 */
#include "platform/Application.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<bool> s_quitting{false};
}

bool IsQuitting() {
    return s_quitting.load();
}
void Quit() {
    s_quitting.store(true);
}
void ResetQuit() {
    s_quitting.store(false);
}

}  // namespace platform
