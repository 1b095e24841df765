/*
 * Starts ENet when its first holder is made and ends it when the last ready one goes; a failed
 * start counts nothing.
 */
#include "platform/multiplayer/enet/EnetLibrary.h"

#include <enet/enet.h>

namespace platform::multiplayer {

namespace {
int g_holders = 0;
}

EnetLibrary::EnetLibrary() {
    if (g_holders == 0 && enet_initialize() != 0) {
        return;
    }
    ++g_holders;
    m_ready = true;
}

EnetLibrary::~EnetLibrary() {
    if (m_ready && --g_holders == 0) {
        enet_deinitialize();
    }
}

}  // namespace platform::multiplayer
