/*
 * Turns text from the command line or a settings file into a relay address, starting from the
 * defaults and overwriting only what the text names. Both parsers share the same host and port
 * checks and report failure as an empty optional with the reason in a_problem. ReadRelaySettings
 * does not pass a failure on: it logs the reason and falls back to the defaults.
 */
#include "gameflow/startup/RelayAddress.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/debug/Logger.h"

namespace vandrel::startup {

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::uintmax_t kMaxSettingsSize = 4096;
constexpr const char* kLogTag = "RelayAddress";

bool ValidHost(std::string_view a_host, std::string& a_problem) {
    if (a_host.empty()) {
        a_problem = "the relay's host is empty";
        return false;
    }
    if (a_host.size() > kMaxHostLength) {
        a_problem = "the relay's host is longer than 253 characters";
        return false;
    }
    for (const char c : a_host) {
        // Where char is signed, a byte of 0x80 or more would be negative and compare as below the
        // space; after the cast it passes. The ':' is refused because it separates host and port,
        // which also rules out IPv6 literals.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f || c == ':') {
            a_problem = "the relay's host \"" + std::string(a_host) +
                        "\" holds a space, a control character or ':'";
            return false;
        }
    }
    return true;
}

bool ValidPort(std::string_view a_text, std::uint16_t& a_port, std::string& a_problem) {
    std::uint32_t value = 0;
    // Five digits give at most 99999, well inside 32 bits. Longer text is already invalid here, so
    // a wrapped value is never used. Leading zeros count towards the length: "00080" gives 80, but
    // "007791" is refused.
    bool valid = !a_text.empty() && a_text.size() <= 5;
    for (const char c : a_text) {
        if (c < '0' || c > '9') {
            valid = false;
            break;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (!valid || value < 1 || value > 65535) {
        a_problem = "the relay's port \"" + std::string(a_text) + "\" is not a number in 1..65535";
        return false;
    }
    a_port = static_cast<std::uint16_t>(value);
    return true;
}

std::string_view Trimmed(std::string_view a_text) {
    // The '\r' lets a file with CRLF line ends read the same as one with plain '\n'.
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = a_text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = a_text.find_last_not_of(kBlank);
    return a_text.substr(first, last - first + 1);
}

}  // namespace

std::optional<RelayAddress> ParseRelayArgument(std::string_view a_text, std::string& a_problem) {
    RelayAddress address;
    const std::size_t colon = a_text.find(':');
    // Without a colon, substr takes the whole text. Otherwise the first colon splits it: "a:7000"
    // gives "a" and "7000", while "a:" is refused for its empty port instead of getting the
    // default.
    const std::string_view host = a_text.substr(0, colon);
    if (!ValidHost(host, a_problem)) {
        return std::nullopt;
    }
    address.host = std::string(host);
    if (colon != std::string_view::npos &&
        !ValidPort(a_text.substr(colon + 1), address.port, a_problem)) {
        return std::nullopt;
    }
    return address;
}

std::optional<RelayAddress> ParseRelaySettings(std::string_view a_text, std::string& a_problem) {
    RelayAddress address;
    bool hostSeen = false;
    bool portSeen = false;
    int lineNumber = 0;
    while (!a_text.empty()) {
        ++lineNumber;
        const std::size_t end = a_text.find('\n');
        const std::string_view line = Trimmed(a_text.substr(0, end));
        // The line is cut off before any check, so a skipped line still moves the loop on; a last
        // line without '\n' empties the text. Skipped lines are counted too, so the numbers in
        // messages match the file.
        a_text.remove_prefix(end == std::string_view::npos ? a_text.size() : end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            a_problem = where + "not a key=value line";
            return std::nullopt;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        // An unknown key binds to portSeen here, but the next check returns before the flag is
        // read or set.
        bool& seen = key == "host" ? hostSeen : portSeen;
        if (key != "host" && key != "port") {
            a_problem = where + "unknown key \"" + std::string(key) + "\" (host or port)";
            return std::nullopt;
        }
        if (seen) {
            a_problem = where + "\"" + std::string(key) + "\" given twice";
            return std::nullopt;
        }
        seen = true;
        std::string problem;
        const bool valid = key == "host" ? ValidHost(value, problem)
                                         : ValidPort(value, address.port, problem);
        if (!valid) {
            a_problem = where + problem;
            return std::nullopt;
        }
        if (key == "host") {
            address.host = std::string(value);
        }
    }
    return address;
}

RelayAddress ReadRelaySettings(const std::filesystem::path& a_dataFolder) {
    const std::filesystem::path path = a_dataFolder / kRelaySettingsFile;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::string problem;
    std::string text;
    // On failure file_size gives the largest value of its type, so the error is tested first;
    // otherwise the log would call the file too large.
    if (error) {
        problem = "cannot be read: " + error.message();
    } else if (size > kMaxSettingsSize) {
        problem = "is larger than 4096 bytes";
    } else {
        std::ifstream file(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof()) {
            problem = "cannot be read";
        }
    }
    if (problem.empty()) {
        if (auto address = ParseRelaySettings(text, problem)) {
            return *address;
        }
        problem = "is malformed, " + problem;
    }
    const RelayAddress fallback;
    kel::debug::Logger::Error(kLogTag, "The relay settings " + path.string() + " " + problem +
                                           "; using " + fallback.host + ":" +
                                           std::to_string(fallback.port));
    return fallback;
}

}  // namespace vandrel::startup
