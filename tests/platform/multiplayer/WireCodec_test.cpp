/*
 * Checks the codec that turns a Message into a frame of bytes and back. Frames written out by hand
 * fix the byte layout in both directions, and tables of faulty frames and faulty messages fix the
 * reason each is refused with. Another test fills a Joined message to the property limits and
 * expects it to fit a frame. The last one feeds random messages, three quarters of them damaged
 * after encoding, to the decoder and requires whatever it accepts to encode back to the same
 * bytes. The tests share no state; they build their input with the helpers at the top, and
 * expected bytes are written as spaced hex that FromHex reads.
 */
#include "platform/multiplayer/WireCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace platform::multiplayer {
namespace {

// Takes the text by value because the spaces are erased from it first; they just group the fields
// for the reader. Digits are then read in pairs, so "01 0e" gives the bytes 1 and 14. A lone last
// digit would be dropped silently, and a pair that does not start like a number makes std::stoul
// throw.
std::vector<std::uint8_t> FromHex(std::string a_hex) {
    std::erase(a_hex, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < a_hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(a_hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Writes lower case without spaces. Expected hex goes through FromHex and back through here before
// a comparison, so its spacing and letter case don't matter.
std::string ToHex(const std::vector<std::uint8_t>& a_bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : a_bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// A null a_nameSpace ends the chain of keys; otherwise the new key shares ownership of its parent.
WireKey MakeKey(std::string a_name, std::uint32_t a_hash, std::string a_path,
                std::shared_ptr<const WireKey> a_nameSpace = nullptr) {
    return WireKey{std::move(a_name), a_hash, std::move(a_path), std::move(a_nameSpace)};
}

// Fields the caller leaves alone keep their defaults. The comparisons after decoding depend on
// this: a field that the kind does not carry is not in the frame, so it must come back as the
// default.
Message Make(MessageKind a_kind) {
    Message message;
    message.kind = a_kind;
    return message;
}

// One message and the frame it must encode to; the two have to be changed together.
struct Golden {
    const char* name;
    Message message;
    const char* hex;
};

// Each frame starts with the version byte and the kind byte. Integers take four bytes, lowest
// first, and texts, byte strings and lists have a four-byte count in front. A change to one of
// these frames means that peers with the older layout can no longer read the message.
std::vector<Golden> GoldenFrames() {
    std::vector<Golden> frames;
    Message hello = Make(MessageKind::Hello);
    hello.protocol = 1;
    hello.text = "1";
    // After version and kind come protocol 1 as 01000000, the text length 1 as 01000000, and the
    // character "1" as 31.
    frames.push_back({"hello", hello, "01 01 01000000 01000000 31"});
    Message welcome = hello;
    welcome.kind = MessageKind::Welcome;
    frames.push_back({"welcome", welcome, "01 02 01000000 01000000 31"});
    Message join = Make(MessageKind::JoinOrCreate);
    join.maxPlayers = 2;
    SetProperty(join.properties, "map", Value::Text("Dv"));
    // The player limit 2, then one property: name length 3, "map" as 6d6170, value tag 03 for a
    // text, length 2, "Dv" as 4476.
    frames.push_back(
        {"join or create", join, "01 03 02000000 01000000 03000000 6d6170 03 02000000 4476"});
    Message joined = Make(MessageKind::Joined);
    joined.text = "r";
    joined.player = 2;
    joined.maxPlayers = 2;
    // The first player has one property and the second none, so the frame shows both a filled and
    // an empty list. The 00000000 before the player count is the room's own empty property list.
    joined.players = {PlayerInfo{1, {Property{"d", Value::Bool(true)}}}, PlayerInfo{2, {}}};
    frames.push_back({"joined", joined,
                      "01 04 01000000 72 02000000 02000000 00000000 02000000"
                      " 01000000 01000000 01000000 64 01 01  02000000 00000000"});
    Message failed = Make(MessageKind::JoinFailed);
    failed.text = "no";
    frames.push_back({"join failed", failed, "01 05 02000000 6e6f"});
    frames.push_back({"leave", Make(MessageKind::Leave), "01 06"});
    frames.push_back({"left", Make(MessageKind::Left), "01 07"});
    Message entered = Make(MessageKind::PlayerEntered);
    entered.player = 2;
    frames.push_back({"player entered", entered, "01 08 02000000 00000000"});
    Message playerLeft = Make(MessageKind::PlayerLeft);
    playerLeft.player = 1;
    frames.push_back({"player left", playerLeft, "01 09 01000000"});
    Message properties = Make(MessageKind::PlayerProperties);
    properties.player = 1;
    SetProperty(properties.properties, "D", Value::Bytes({0xAB, 0xCD}));
    frames.push_back(
        {"player properties", properties, "01 0a 01000000 01000000 01000000 44 04 02000000 abcd"});
    // The network signal's table: sender id, signal id, a null data type.
    auto nameSpace = std::make_shared<const WireKey>(MakeKey("n", 5, "n"));
    // This parent has no parent of its own. In the frame the key "a" ends in the flag 01, the
    // parent follows without a value tag, and the parent's flag 00 ends the chain.
    Message event = Make(MessageKind::Event);
    event.player = 2;
    // The code is a single byte, 51 being 33 in hex. No count follows it, since an event holds
    // exactly one value, unlike the argument list of a remote call.
    event.code = 51;
    event.values.push_back(
        Value::Table({TableEntry{0, Value::Key(MakeKey("a", 0x11223344, "n.a", nameSpace))},
                      TableEntry{1, Value::Int(-1)}}));
    frames.push_back({"event", event,
                      "01 0b 02000000 33 06 02000000"
                      " 00000000 ff 01000000 61 44332211 03000000 6e2e61 01"
                      " 01000000 6e 05000000 01000000 6e 00"
                      " 01000000 02 ffffffff"});
    Message instantiate = Make(MessageKind::Instantiate);
    instantiate.player = 1;
    // 1000001 is 0f4241 in hex, so with the lowest byte first it reads 41420f00.
    instantiate.objectId = 1000001;
    instantiate.text = "N/I";
    frames.push_back({"instantiate", instantiate, "01 0c 01000000 41420f00 03000000 4e2f49"});
    Message call = Make(MessageKind::RemoteCall);
    call.player = 1;
    call.objectId = 1000001;
    call.text = "m";
    // The empty text still takes its tag and a zero length: 03 00000000.
    call.values = {Value::IntArray({1, 2}), Value::Text("")};
    frames.push_back({"remote call", call,
                      "01 0d 01000000 41420f00 01000000 6d 02000000"
                      " 05 02000000 01000000 02000000 03 00000000"});
    Message ping = Make(MessageKind::Ping);
    ping.nonce = 7;
    frames.push_back({"ping", ping, "01 0e 07000000"});
    Message pong = ping;
    pong.kind = MessageKind::Pong;
    frames.push_back({"pong", pong, "01 0f 07000000"});
    Message refused = Make(MessageKind::Refused);
    refused.text = "x";
    frames.push_back({"refused", refused, "01 10 01000000 78"});
    return frames;
}

// Each direction is compared with the written bytes separately. A plain round trip would miss a
// mistake that encoder and decoder share, such as two fields swapped in both.
TEST(WireCodec, EveryMessageKindHasItsGoldenBytesBothWays) {
    for (const Golden& golden : GoldenFrames()) {
        SCOPED_TRACE(golden.name);
        std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(golden.message);
        ASSERT_TRUE(frame);
        EXPECT_EQ(ToHex(*frame), ToHex(FromHex(golden.hex)));
        std::string error;
        std::optional<Message> decoded = DecodeMessage(FromHex(golden.hex), &error);
        // Has to stop the test here, because the next line reads the optional.
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(*decoded, golden.message);
    }
}

std::string Repeat(const std::string& a_part, int a_times) {
    std::string text;
    for (int i = 0; i < a_times; ++i) {
        text += a_part;
    }
    return text;
}

TEST(WireCodec, MalformedFramesAreRefusedWithTheirReason) {
    // An event whose content is `value` (hex of tag and payload).
    auto event = [](const std::string& a_value) { return "01 0b 01000000 10 " + a_value; };
    // Each part opens a table (06) with one entry under key 0, whose value is the next part; the
    // ninth table holds the integer 0. The frame is otherwise well formed, so depth is the one
    // thing left to refuse.
    std::string nestedTables = Repeat("06 01000000 00000000 ", 9) + "02 00000000";
    // The tag ff stands once, for the outermost key. Then come 32 keys "k" with flag 01, each
    // announcing a parent, and a last one with flag 00: 33 keys in a chain that ends properly, so
    // its length is the fault.
    std::string longChain = "ff" + Repeat(" 01000000 6b 00000000 00000000 01", 32) +
                            " 01000000 6b 00000000 00000000 00";
    // Cases for both sides of a check fix the order of the checks: a text length of ffffffff is
    // reported as over the limit, not as truncated, so the limit is tested before the bytes left.
    // Counts are lowest byte first as well: 01040000 is 1025, 41000000 is 65 and 11000000 is 17.
    // Kind 11 is 17, one past the last kind, Refused, at 16.
    struct Case {
        const char* name;
        std::string hex;
        // Compared word for word, so rewording an error in the codec means changing it here too.
        const char* reason;
    } cases[] = {
        {"empty", "", "truncated frame"},
        {"other protocol version", "02 0e 07000000", "unsupported protocol version"},
        {"kind 0", "01 00", "unknown message kind"},
        {"kind after the last", "01 11", "unknown message kind"},
        {"truncated integer", "01 0e 0700", "truncated frame"},
        {"trailing byte", "01 0e 07000000 00", "trailing bytes"},
        {"text over its limit", "01 10 01040000", "too many text bytes"},
        {"text longer than the frame", "01 10 05000000 6162", "truncated text bytes"},
        {"huge text length", "01 10 ffffffff", "too many text bytes"},
        {"truth value 2", event("01 02"), "bad truth value"},
        {"unknown value tag", event("07 00"), "unknown value kind"},
        {"bytes over their limit", event("04 01c00000"), "too many bytes"},
        {"array over its limit", event("05 01040000"), "too many array elements"},
        {"array longer than the frame", event("05 03000000 01000000"), "truncated array elements"},
        {"table keys repeated", event("06 02000000 01000000 02 00000000 01000000 02 00000000"),
         "table keys not ascending"},
        {"table over its limit", event("06 41000000"), "too many table entries"},
        {"tables nested too deep", event(nestedTables), "tables nested too deep"},
        {"key namespace chain too deep", event(longChain), "key namespace chain too deep"},
        {"bad namespace flag", event("ff 01000000 6b 00000000 00000000 02"), "bad namespace flag"},
        {"player limit 3", "01 03 03000000 00000000", "bad player limit"},
        {"player limit 0", "01 03 00000000 00000000", "bad player limit"},
        {"property names out of order",
         "01 0a 00000000 02000000 01000000 62 02 00000000 01000000 61 02 00000000",
         "property names not sorted and unique"},
        {"empty property name", "01 0a 00000000 01000000 00000000 02 00000000",
         "empty property name"},
        {"too many arguments", "01 0d 00000000 00000000 00000000 11000000", "too many arguments"},
        {"too many players", "01 04 00000000 01000000 02000000 00000000 03000000",
         "too many players"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a reason left by the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(DecodeMessage(FromHex(c.hex), &error));
        EXPECT_EQ(error, c.reason);
    }
    std::string error;
    // The zero first byte is not the version the golden frames start with, yet the size is the
    // expected reason: the length is checked before any content is read.
    std::vector<std::uint8_t> oversize(WireLimits::kMaxFrameBytes + 1, 0);
    EXPECT_FALSE(DecodeMessage(oversize, &error));
    EXPECT_EQ(error, "frame too large");
}

// The encoder must apply the decoder's limits with the same wording, so that a sender learns of a
// bad message at once instead of the peer refusing the frame.
TEST(WireCodec, EncodingRefusesWhatDecodingWouldRefuse) {
    struct Case {
        const char* name;
        Message message;
        const char* reason;
    };
    // Its value list stays empty, while an event must hold exactly one.
    Message emptyEvent = Make(MessageKind::Event);
    Message longText = Make(MessageKind::Refused);
    longText.text.assign(WireLimits::kMaxTextBytes + 1, 'x');
    Message unsorted = Make(MessageKind::PlayerProperties);
    // Assigned directly instead of through SetProperty, whose results the fuzz test expects to be
    // encodable.
    unsorted.properties = {Property{"b", Value::Int(1)}, Property{"a", Value::Int(1)}};
    Message threePlayers = Make(MessageKind::JoinOrCreate);
    threePlayers.maxPlayers = 3;
    Message bigFrame = Make(MessageKind::RemoteCall);
    // Each value is exactly at its own limit, so it is their sum that exceeds the frame.
    bigFrame.values.assign(2, Value::Bytes(std::vector<std::uint8_t>(WireLimits::kMaxBytesLength)));
    Case cases[] = {
        {"an event without content", emptyEvent, "an event carries one value"},
        {"a text over its limit", longText, "too many text bytes"},
        {"unsorted properties", unsorted, "property names not sorted and unique"},
        {"a room of three", threePlayers, "bad player limit"},
        {"a frame over its limit", bigFrame, "frame too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(EncodeMessage(c.message, &error));
        EXPECT_EQ(error, c.reason);
    }
}

// Random values and messages within the limits, for the fuzz test.
class MessageMaker {
public:
    // A fixed seed makes a failing iteration repeatable with the same build. Another compiler may
    // evaluate function arguments in a different order and so draw other messages from that seed.
    explicit MessageMaker(std::uint32_t a_seed) : m_random(a_seed) {}

    // Gives 0 to a_bound - 1; a_bound must not be 0.
    std::uint32_t Below(std::uint32_t a_bound) { return m_random() % a_bound; }

    // Up to five characters of any byte value, zero and invalid UTF-8 included, so the codec has
    // to carry text as raw bytes.
    std::string Text() {
        std::string text(Below(6), 'a');
        for (char& c : text) {
            c = static_cast<char>(Below(256));
        }
        return text;
    }

    // Tables are the seventh choice and are offered at depths 0, 1 and 2 only. That ends the
    // recursion and keeps nesting at three tables, well under the nine that the decoder is shown
    // to refuse.
    Value MakeValue(int a_depth) {
        switch (Below(a_depth < 3 ? 7 : 6)) {
            case 0:
                return Value::Bool(Below(2) == 1);
            case 1:
                return Value::Int(static_cast<std::int32_t>(m_random()));
            case 2:
                return Value::Text(Text());
            case 3:
                return Value::Bytes(std::vector<std::uint8_t>(Below(5), 0x5A));
            case 4:
                return Value::IntArray(std::vector<std::int32_t>(Below(4), -3));
            case 5: {
                std::shared_ptr<const WireKey> nameSpace;
                // Half of the keys get a parent, which never has one itself, so chains stay far
                // below the depth limit.
                if (Below(2) == 1) {
                    nameSpace =
                        std::make_shared<const WireKey>(MakeKey(Text(), m_random(), Text()));
                }
                return Value::Key(MakeKey(Text(), m_random(), Text(), nameSpace));
            }
            default: {
                std::vector<TableEntry> entries;
                // Counting down draws the number of entries once; a call in the loop condition
                // would draw anew on each pass.
                for (std::uint32_t i = Below(4); i > 0; --i) {
                    // Keys come in any order and may repeat, while a frame needs them ascending.
                    // The fuzz test expects each message to encode, so it relies on Value::Table
                    // to put them right.
                    entries.push_back(
                        TableEntry{static_cast<std::int32_t>(Below(8)), MakeValue(a_depth + 1)});
                }
                return Value::Table(std::move(entries));
            }
        }
    }

    Properties MakeProperties() {
        Properties properties;
        for (std::uint32_t i = Below(3); i > 0; --i) {
            // With five names, the same one can be drawn twice. SetProperty must then leave a
            // single property and keep the names sorted, or the message would not encode.
            SetProperty(properties, "p" + std::to_string(Below(5)), MakeValue(0));
        }
        return properties;
    }

    // A message of a random kind with random values in the fields its kind carries.
    Message MakeMessage() {
        // Gives 1 to 16, the full range of valid kinds. A new kind needs a larger bound here and a
        // case below.
        Message message = Make(static_cast<MessageKind>(1 + Below(16)));
        // Setting a field that the kind does not carry would break the fuzz test: the value is
        // lost in the frame, and the decoded message no longer equals this one.
        switch (message.kind) {
            case MessageKind::Hello:
            case MessageKind::Welcome:
                message.protocol = static_cast<std::int32_t>(Below(3));
                message.text = Text();
                break;
            case MessageKind::JoinOrCreate:
                message.maxPlayers = static_cast<std::int32_t>(1 + Below(2));
                message.properties = MakeProperties();
                break;
            case MessageKind::Joined:
                message.text = Text();
                message.player = static_cast<std::int32_t>(Below(3));
                message.maxPlayers = static_cast<std::int32_t>(1 + Below(2));
                message.properties = MakeProperties();
                // Numbers run downwards, so two players are listed as 2, 1, and there may be two
                // of them with a limit of 1. The codec is expected to take both.
                for (std::uint32_t i = Below(3); i > 0; --i) {
                    message.players.push_back(
                        PlayerInfo{static_cast<std::int32_t>(i), MakeProperties()});
                }
                break;
            case MessageKind::JoinFailed:
            case MessageKind::Refused:
                message.text = Text();
                break;
            case MessageKind::PlayerEntered:
            case MessageKind::PlayerProperties:
                message.player = static_cast<std::int32_t>(Below(3));
                message.properties = MakeProperties();
                break;
            case MessageKind::PlayerLeft:
                message.player = static_cast<std::int32_t>(Below(3));
                break;
            case MessageKind::Event:
                message.player = static_cast<std::int32_t>(Below(3));
                message.code = static_cast<std::uint8_t>(Below(256));
                message.values.push_back(MakeValue(0));
                break;
            case MessageKind::Instantiate:
            case MessageKind::RemoteCall:
                message.player = static_cast<std::int32_t>(Below(3));
                message.objectId = static_cast<std::int32_t>(m_random());
                message.text = Text();
                if (message.kind == MessageKind::RemoteCall) {
                    for (std::uint32_t i = Below(4); i > 0; --i) {
                        message.values.push_back(MakeValue(0));
                    }
                }
                break;
            case MessageKind::Ping:
            case MessageKind::Pong:
                message.nonce = static_cast<std::int32_t>(m_random());
                break;
            // Leave and Left have nothing beyond their kind.
            default:
                break;
        }
        return message;
    }

    // Damages the frame in place in one of five ways. The result can still be valid, for example
    // when a flipped byte lies inside a nonce, so callers must not expect a refusal.
    void Mutate(std::vector<std::uint8_t>& a_frame) {
        switch (Below(5)) {
            case 0:  // flip bytes
                for (std::uint32_t i = 1 + Below(3); i > 0 && !a_frame.empty(); --i) {
                    // The mask is 1 to 255, never 0, so each flip changes its byte.
                    a_frame[Below(static_cast<std::uint32_t>(a_frame.size()))] ^=
                        static_cast<std::uint8_t>(1 + Below(255));
                }
                return;
            case 1:  // truncate
                // The new length runs from 0 up to the present one, so the frame can become empty
                // or stay whole.
                a_frame.resize(Below(static_cast<std::uint32_t>(a_frame.size()) + 1));
                return;
            case 2:  // insert
                a_frame.insert(
                    a_frame.begin() + Below(static_cast<std::uint32_t>(a_frame.size()) + 1),
                    static_cast<std::uint8_t>(Below(256)));
                return;
            case 3:  // a large count somewhere
                // Leave and Left encode to two bytes; without this check the subtraction below
                // would wrap around and the write would run past the end.
                if (a_frame.size() >= 4) {
                    std::uint32_t at = Below(static_cast<std::uint32_t>(a_frame.size()) - 3);
                    for (int i = 0; i < 4; ++i) {
                        a_frame[at + i] = static_cast<std::uint8_t>(m_random());
                    }
                }
                return;
            default:  // noise behind a valid header
                a_frame.assign(2 + Below(40), 0);
                for (auto& byte : a_frame) {
                    byte = static_cast<std::uint8_t>(m_random());
                }
                // Only the version is set. The kind stays random, so about 240 of 256 such frames
                // already fail there, and the rest reach the field readers with noise.
                a_frame[0] = kProtocolVersion;
                return;
        }
    }

private:
    // The one source of all draws: adding or removing a draw anywhere changes everything generated
    // after it.
    std::mt19937 m_random;
};

TEST(WireCodec, AJoinedMessageWithRoomAndPlayerPropertiesAtTheirLimitsFitsAFrame) {
    // Properties of many values, filled up to exactly the size allowed.
    const auto filled = [](std::size_t a_bytes) {
        Properties properties;
        for (int i = 0; i < 3; ++i) {
            SetProperty(properties, "p" + std::to_string(i), Value::Int(i));
        }
        // The last property costs 13 bytes besides its content: name length 4, the four letters of
        // "rest", tag 1 and byte count 4. What remains is filled with content.
        const std::size_t rest = a_bytes - *EncodedSize(properties) - (4 + 4 + 1 + 4);
        SetProperty(properties, "rest", Value::Bytes(std::vector<std::uint8_t>(rest, 3)));
        // Catches a change of layout that makes the 13 above wrong; the set would otherwise miss
        // the limit unnoticed.
        EXPECT_EQ(*EncodedSize(properties), a_bytes);
        return properties;
    };
    const Properties room = filled(WireLimits::kMaxRoomPropertiesBytes);
    const Properties player = filled(WireLimits::kMaxPlayerPropertiesBytes);
    EXPECT_TRUE(FitRoom(room));
    EXPECT_TRUE(FitPlayer(player));
    Properties over = player;
    // Adds seven bytes to a set that is exactly full: name length 4, "z", the tag and the truth
    // value.
    SetProperty(over, "z", Value::Bool(true));
    EXPECT_FALSE(FitPlayer(over));

    Message joined = Make(MessageKind::Joined);
    // With the longest room name and both players holding the largest set, this is the worst case.
    // If a limit is raised until this no longer fits, a joiner could not be sent the room's state.
    joined.text = std::string(WireLimits::kMaxRoomNameBytes, 'r');
    joined.player = 2;
    joined.maxPlayers = WireLimits::kMaxPlayersPerRoom;
    joined.properties = room;
    joined.players = {PlayerInfo{1, player}, PlayerInfo{2, player}};
    std::string error;
    EXPECT_TRUE(EncodeMessage(joined, &error).has_value()) << error;
}

TEST(WireCodec, FuzzedFramesDecodeExactlyOrAreRefused) {
    MessageMaker maker(20240611);
    int decoded = 0;
    int refused = 0;
    for (int i = 0; i < 100'000; ++i) {
        Message message = maker.MakeMessage();
        std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(message);
        ASSERT_TRUE(frame) << "iteration " << i;
        // Each fourth frame, 25,000 in all, stays intact and must decode.
        bool mutated = i % 4 != 0;
        if (mutated) {
            maker.Mutate(*frame);
        }
        std::string error;
        std::optional<Message> result = DecodeMessage(*frame, &error);
        if (!result) {
            // Refusing an intact frame is a failure; a damaged one may be refused, but must come
            // with a reason.
            ASSERT_TRUE(mutated) << "iteration " << i << ": " << error;
            ASSERT_FALSE(error.empty());
            ++refused;
            continue;
        }
        ++decoded;
        // Exactly: what decoded writes back to the very same bytes.
        std::optional<std::vector<std::uint8_t>> again = EncodeMessage(*result);
        ASSERT_TRUE(again) << "iteration " << i;
        // Holds for damaged frames too, so no message may have two accepted encodings. This is why
        // a truth value of 2 or unsorted names must be refused rather than read leniently.
        ASSERT_EQ(*again, *frame) << "iteration " << i;
        // A damaged frame may rightly decode to another message, so just the intact ones are
        // compared with the original.
        if (!mutated) {
            ASSERT_EQ(*result, message) << "iteration " << i;
        }
    }
    // The intact frames give exactly 25,000, so passing takes at least one damaged frame that
    // still decodes. The second bound makes sure that a good part of the 75,000 damaged ones is
    // refused; both guard against a Mutate that does too much or too little.
    EXPECT_GT(decoded, 25'000);
    EXPECT_GT(refused, 30'000);
}

}  // namespace
}  // namespace platform::multiplayer
