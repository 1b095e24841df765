#pragma once
// The address of the room relay the network lobby connects to: 127.0.0.1 and the relay's
// default port unless the player names another, on the command line (`--relay HOST[:PORT]`)
// or in the data folder's settings file "relay.conf":
//
//   # lines of key=value; blank lines and lines starting with '#' are skipped
//   host=192.168.1.20
//   port=7791
//
// A host is non-empty, at most 253 characters, without spaces, control characters or ':';
// a port is a decimal number in 1..65535. A key the file leaves out keeps its default.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/multiplayer/RoomServer.h"

namespace vandrel::startup {

struct RelayAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = platform::multiplayer::kDefaultRelayPort;

    bool operator==(const RelayAddress&) const = default;
};

// The settings file's name in the data folder.
inline constexpr const char* kRelaySettingsFile = "relay.conf";

// "HOST" (the default port) or "HOST:PORT"; none, saying why in a_problem, when malformed.
std::optional<RelayAddress> ParseRelayArgument(std::string_view a_text, std::string& a_problem);

// The settings file's text; none, saying why (with the line) in a_problem, when malformed.
std::optional<RelayAddress> ParseRelaySettings(std::string_view a_text, std::string& a_problem);

// The address the data folder's settings file names: the default when there is no file;
// the default, with the error logged, when it cannot be read or is malformed.
RelayAddress ReadRelaySettings(const std::filesystem::path& a_dataFolder);

}  // namespace vandrel::startup
