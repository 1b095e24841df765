#pragma once
// The multiplayer protocol's frames: one message per frame, the same codec on the clients,
// the loopback hub and the relay. The byte layout is in docs/platform.md ("Multiplayer").
//
// Decoding is strict: the frame's size, the nesting depth, every count and every text
// length are checked against the limits below before use, and a frame must be consumed
// exactly and be written the one way the encoder writes it; anything else is refused with
// a reason. Encoding keeps to the same limits and refuses likewise.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/multiplayer/WireValue.h"

namespace platform::multiplayer {

// The frame format's version, the first byte of every frame.
inline constexpr std::uint8_t kProtocolVersion = 1;

// Networked-object ids are made by their owner: its player number times this span plus a
// running count, so the ids of two players never meet.
inline constexpr std::int32_t kObjectIdSpan = 1'000'000;

struct WireLimits {
    static constexpr std::size_t kMaxFrameBytes = 64 * 1024;
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxNameBytes = 64;  // property names
    static constexpr std::size_t kMaxBytesLength = 48 * 1024;
    static constexpr std::size_t kMaxIntArrayLength = 1024;
    static constexpr std::size_t kMaxTableEntries = 64;
    static constexpr std::size_t kMaxDepth = 8;      // tables inside tables
    static constexpr std::size_t kMaxKeyChain = 32;  // a key and its namespaces
    static constexpr std::size_t kMaxArguments = 16;
    static constexpr std::size_t kMaxProperties = 16;
    static constexpr std::int32_t kMaxPlayersPerRoom = 2;
    // Encoded sizes (count and entries) of a room's properties and of one player's merged
    // properties: with a room name of at most kMaxRoomNameBytes, the Joined message, which
    // carries them all, always fits in a frame.
    static constexpr std::size_t kMaxRoomPropertiesBytes = 4 * 1024;
    static constexpr std::size_t kMaxPlayerPropertiesBytes = 28 * 1024;
    static constexpr std::size_t kMaxRoomNameBytes = 32;
};

enum class MessageKind : std::uint8_t {
    Hello = 1,          // client: protocol, game version
    Welcome = 2,        // server: protocol, game version
    JoinOrCreate = 3,   // client: max players, room properties
    Joined = 4,         // server: room name, local number, max players, room properties, players
    JoinFailed = 5,     // server: reason
    Leave = 6,          // client
    Left = 7,           // server
    PlayerEntered = 8,  // server: player, properties
    PlayerLeft = 9,     // server: player
    PlayerProperties = 10,  // both: player (stamped by the server), properties
    Event = 11,             // both: sender (stamped by the server), code, content
    Instantiate = 12,       // both: owner (stamped by the server), object id, template path
    RemoteCall = 13,        // both: sender (stamped by the server), object id, method, arguments
    Ping = 14,              // client: nonce
    Pong = 15,              // server: nonce
    Refused = 16,           // server: reason (the frame or request that was refused)
};

// A named custom property; a list of them is kept sorted by name, names unique.
struct Property {
    std::string name;
    Value value;
    friend bool operator==(const Property&, const Property&) = default;
};
using Properties = std::vector<Property>;

struct PlayerInfo {
    std::int32_t number = 0;
    Properties properties;
    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

// One message; only the fields its kind lists (above) are written and read.
struct Message {
    MessageKind kind = MessageKind::Ping;
    std::int32_t protocol = 0;
    // Game version (Hello, Welcome), room name (Joined), reason (JoinFailed, Refused),
    // template path (Instantiate), method name (RemoteCall).
    std::string text;
    // Local number (Joined), the player (PlayerEntered, PlayerLeft, PlayerProperties), the
    // sender (Event, RemoteCall), the owner (Instantiate).
    std::int32_t player = 0;
    std::int32_t maxPlayers = 0;
    std::int32_t objectId = 0;
    std::int32_t nonce = 0;
    std::uint8_t code = 0;
    Properties properties;
    std::vector<PlayerInfo> players;
    // The content (Event: exactly one) or the arguments (RemoteCall).
    std::vector<Value> values;

    friend bool operator==(const Message&, const Message&) = default;
};

// Sets a property in a sorted list (adds or replaces).
void SetProperty(Properties& a_properties, std::string a_name, Value a_value);
// A property's value, or null.
const Value* FindProperty(const Properties& a_properties, std::string_view a_name);

// The encoded size of a property list, or none when it breaks a limit.
std::optional<std::size_t> EncodedSize(const Properties& a_properties);
// Whether a room may be made with these properties, and a player may hold these (merged)
// properties: within the limits above, so that every message about them fits in a frame.
bool FitRoom(const Properties& a_properties);
bool FitPlayer(const Properties& a_properties);

// The frame of a message, or none with the reason when it breaks a limit.
std::optional<std::vector<std::uint8_t>> EncodeMessage(const Message& a_message,
                                                       std::string* a_error = nullptr);

// The message of a frame, or none with the reason when the frame does not decode exactly.
std::optional<Message> DecodeMessage(std::span<const std::uint8_t> a_frame,
                                     std::string* a_error = nullptr);

}  // namespace platform::multiplayer
