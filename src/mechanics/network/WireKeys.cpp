/*
 * Converts keys to and from wire form by recursing along the namespace chain, one level per call,
 * and trims received text for logging.
 */
#include "mechanics/network/WireKeys.h"

#include <algorithm>
#include <memory>
#include <string>

namespace kel::network {

using platform::multiplayer::WireKey;
using structure::Key;

namespace {

// The name a key was made with: its full path after its namespace's full path and the dot.
std::string NameOf(const Key& a_key, const Key& a_namespace) {
    const std::string& path = a_key.FullPath();
    if (!a_namespace.HasValue()) {
        return path;
    }
    const std::string& prefix = a_namespace.FullPath();
    // With namespace "a.b", "a.b.c" gives "c" while "a.bc" stays whole; the size test keeps the
    // index of the dot inside the path.
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
        path[prefix.size()] == '.') {
        return path.substr(prefix.size() + 1);
    }
    return path;
}

}  // namespace

WireKey ToWireKey(const Key& a_key) {
    const Key& key = a_key.HasValue() ? a_key : Key::Null();
    const Key nameSpace = key.Namespace();
    WireKey wire;
    wire.name = NameOf(key, nameSpace);
    wire.hash = key.Hash();
    wire.fullPath = key.FullPath();
    // A key without a namespace ends the recursion and leaves the pointer null, which is where
    // FromWireKey stops too.
    if (nameSpace.HasValue()) {
        wire.nameSpace = std::make_shared<const WireKey>(ToWireKey(nameSpace));
    }
    return wire;
}

Key FromWireKey(const WireKey& a_key) {
    const Key nameSpace = a_key.nameSpace != nullptr ? FromWireKey(*a_key.nameSpace) : Key();
    return Key(a_key.name, a_key.hash, nameSpace);
}

std::string ShownText(std::string_view a_received) {
    constexpr std::size_t kShownBytes = 64;
    std::string shown(a_received.substr(0, kShownBytes));
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
    // and would be replaced as well.
    std::replace_if(
        shown.begin(), shown.end(),
        [](char a_c) { return static_cast<unsigned char>(a_c) < 0x20 || a_c == 0x7f; }, '?');
    return a_received.size() > kShownBytes ? shown + "..." : shown;
}

}  // namespace kel::network
