// The relay's address from the command line's value and from the data folder's "relay.conf":
// what is taken, what is refused, and that a file that cannot be used leaves the default.

#include "gameflow/startup/RelayAddress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TestEnvironment.h"

namespace {

using testing::HasSubstr;
using vandrel::startup::RelayAddress;

// Read from the platform's constant, so rows without a port keep expecting whatever default the
// game is built with.
constexpr std::uint16_t kDefaultPort = platform::multiplayer::kDefaultRelayPort;

// One row of either parser's table. An address of nullopt means the text is refused. Every string
// contains the empty one, so a row with problem "" is judged by its address alone.
struct ParseCase {
    const char* text;
    std::optional<RelayAddress> address;
    const char* problem;  // part of the reason when refused
};

TEST(RelayAddress, TheCommandLinesValueIsHostWithAnOptionalPort) {
    // The rows pin a cut at the first colon: "a:b:7791" gives host "a" and port "b:7791", and
    // "::1" gives an empty host. The port's ends are tested on both sides (1 and 65535 taken, 0
    // and 65536 refused), and 99999999999 does not fit 32 bits. A sign or a space before the
    // digits is refused too.
    const ParseCase cases[] = {
        {"10.0.0.2", RelayAddress{"10.0.0.2", kDefaultPort}, ""},
        {"relay.example.org:7000", RelayAddress{"relay.example.org", 7000}, ""},
        {"localhost:1", RelayAddress{"localhost", 1}, ""},
        {"h:65535", RelayAddress{"h", 65535}, ""},
        {"", std::nullopt, "host is empty"},
        {":7791", std::nullopt, "host is empty"},
        {"my host", std::nullopt, "holds a space"},
        {"host\t", std::nullopt, "holds a space"},
        {"::1", std::nullopt, "host is empty"},
        {"a:b:7791", std::nullopt, "\"b:7791\" is not a number"},
        {"h:", std::nullopt, "port \"\" is not a number"},
        {"h:0", std::nullopt, "in 1..65535"},
        {"h:65536", std::nullopt, "in 1..65535"},
        {"h:99999999999", std::nullopt, "in 1..65535"},
        {"h:-1", std::nullopt, "in 1..65535"},
        {"h:+80", std::nullopt, "in 1..65535"},
        {"h: 80", std::nullopt, "in 1..65535"},
    };
    for (const ParseCase& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        // Fresh for each row, so a reason left by an earlier refusal cannot satisfy this row's
        // check.
        std::string problem;
        EXPECT_EQ(vandrel::startup::ParseRelayArgument(testCase.text, problem), testCase.address);
        EXPECT_THAT(problem, HasSubstr(testCase.problem));
    }
    std::string problem;
    // The host's length limit from both sides: 253 characters are the longest taken, 254 are
    // refused.
    EXPECT_FALSE(
        vandrel::startup::ParseRelayArgument(std::string(254, 'a'), problem).has_value());
    EXPECT_TRUE(vandrel::startup::ParseRelayArgument(std::string(253, 'a'), problem).has_value());
}

TEST(RelayAddress, TheSettingsFileHoldsHostAndPortLines) {
    const ParseCase cases[] = {
        {"", RelayAddress{}, ""},
        {"host=192.168.1.20\nport=7000\n", RelayAddress{"192.168.1.20", 7000}, ""},
        {"# the relay at home\r\n\r\n  port = 7000 \r\n", RelayAddress{"127.0.0.1", 7000}, ""},
        {"host=relay.lan", RelayAddress{"relay.lan", kDefaultPort}, ""},
        {"host=a b\n", std::nullopt, "line 1: the relay's host \"a b\" holds a space"},
        {"host=\n", std::nullopt, "line 1: the relay's host is empty"},
        {"\nport=0\n", std::nullopt, "line 2: the relay's port \"0\""},
        {"port=7000\nport=7001\n", std::nullopt, "line 2: \"port\" given twice"},
        {"adress=10.0.0.2\n", std::nullopt, "line 1: unknown key \"adress\""},
        {"10.0.0.2\n", std::nullopt, "line 1: not a key=value line"},
        {"host=h:7000\n", std::nullopt, "':'"},
    };
    for (const ParseCase& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        std::string problem;
        EXPECT_EQ(vandrel::startup::ParseRelaySettings(testCase.text, problem), testCase.address);
        EXPECT_THAT(problem, HasSubstr(testCase.problem));
    }
}

TEST(RelayAddress, AFileThatCannotBeUsedLeavesTheDefault) {
    // The malformed file has a good host line before the bad port, so expecting RelayAddress{}
    // proves that nothing is taken from half a file. The large one is 14 + 5000 bytes whose tail
    // is a mere comment line, which leaves its size as the reason to refuse it.
    const struct {
        const char* name;
        std::optional<std::string> text;  // none: no file
        RelayAddress address;
    } cases[] = {
        {"missing", std::nullopt, RelayAddress{}},
        {"given", "host=10.1.2.3\nport=9000\n", RelayAddress{"10.1.2.3", 9000}},
        {"malformed", "host=10.1.2.3\nport=many\n", RelayAddress{}},
        {"too large", "host=10.1.2.3\n" + std::string(5000, '#'), RelayAddress{}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::filesystem::path folder = testsupport::DataFolder() / "relay";
        // Emptied before each case; otherwise a file written by one case would still be there for
        // the next.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (testCase.text.has_value()) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is read below.
            std::ofstream(folder / vandrel::startup::kRelaySettingsFile) << *testCase.text;
        }
        EXPECT_EQ(vandrel::startup::ReadRelaySettings(folder), testCase.address);
    }
    // A folder in the file's place cannot be read either.
    const std::filesystem::path folder = testsupport::DataFolder() / "relay";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / vandrel::startup::kRelaySettingsFile);
    EXPECT_EQ(vandrel::startup::ReadRelaySettings(folder), RelayAddress{});
}

}  // namespace
