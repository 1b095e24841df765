#pragma once
// Keys on the wire: a key goes out as the protocol's key value (name, hash, full path,
// namespace chain) and comes back as a key rebuilt with its hash taken as given, so a
// received key is never computed, registered or interned. It compares with the keys
// this device expects by hash (and namespace where both have one), as every key does.

#include <string>
#include <string_view>

#include "core/structure/Key.h"
#include "platform/multiplayer/WireValue.h"

namespace kel::network {

// The wire form of a key (the absent key goes as the "Null" key).
[[nodiscard]] platform::multiplayer::WireKey ToWireKey(const structure::Key& a_key);
// The key of a wire form, with its hash as sent and its namespace chain rebuilt the same
// way; nothing is registered.
[[nodiscard]] structure::Key FromWireKey(const platform::multiplayer::WireKey& a_key);

// A received text (a key's full path, a method name) as a log line shows it: cut to 64 bytes
// with "..." after, control bytes replaced by '?', so that a peer cannot fill or break the log.
[[nodiscard]] std::string ShownText(std::string_view a_received);

}  // namespace kel::network
