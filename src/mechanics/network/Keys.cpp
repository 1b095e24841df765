/*
 * Returns each key table by reference from a shared singleton, so callers build no keys of their
 * own on every call.
 */
#include "mechanics/network/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::network {

const Keys::ConnectionStateKeys& Keys::Connection() {
    return structure::Singleton<ConnectionStateKeys>::Instance();
}
const Keys::RoomStateKeys& Keys::Room() {
    return structure::Singleton<RoomStateKeys>::Instance();
}
const Keys::GameStateKeys& Keys::Game() {
    return structure::Singleton<GameStateKeys>::Instance();
}

}  // namespace kel::network
