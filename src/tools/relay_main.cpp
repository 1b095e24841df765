// vandrel-relay: the multiplayer service's room relay over ENet.
//
//   vandrel-relay [--host H] [--port P] [--max-clients N] [--max-rooms N]
//
// Binds H:P (127.0.0.1 and the fixed relay port by default; port 0 takes a free one),
// prints "listening on H:P" as its first line, then one line per join, leave and refusal,
// and ends cleanly on SIGINT or SIGTERM. The caps default to what one core serves
// (RelayLimits); bench_relay measures them.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/multiplayer/enet/EnetRelay.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
    g_stop = 1;
}

constexpr std::size_t kMaxRooms = 100000;

int Usage(std::string_view a_problem) {
    std::cerr << "vandrel-relay: " << a_problem << "\n"
              << "usage: vandrel-relay [--host H] [--port P] [--max-clients N] [--max-rooms N]\n";
    return 2;
}

// A number in [a_min, a_max] written in decimal digits only.
bool ParseNumber(std::string_view a_text, std::size_t a_min, std::size_t a_max,
                 std::size_t& a_value) {
    if (a_text.empty() || a_text.size() > 9) {
        return false;
    }
    std::size_t value = 0;
    for (char c : a_text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value < a_min || value > a_max) {
        return false;
    }
    a_value = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using platform::multiplayer::EnetRelay;
    platform::multiplayer::EnetRelayOptions options;
    const std::size_t maxClients = EnetRelay::MaxClients(options.limits);
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value after " + std::string(argument));
        }
        std::string_view value = argv[++i];
        if (argument == "--host") {
            if (value.empty() || value.size() > 255) {
                return Usage("bad host");
            }
            options.host = std::string(value);
        } else if (argument == "--port") {
            std::size_t port = 0;
            if (!ParseNumber(value, 0, 65535, port)) {
                return Usage("bad port");
            }
            options.port = static_cast<std::uint16_t>(port);
        } else if (argument == "--max-clients") {
            if (!ParseNumber(value, 1, maxClients, options.limits.maxClients)) {
                return Usage("--max-clients takes a number from 1 to " +
                             std::to_string(maxClients));
            }
        } else if (argument == "--max-rooms") {
            if (!ParseNumber(value, 1, kMaxRooms, options.limits.maxRooms)) {
                return Usage("--max-rooms takes a number from 1 to " + std::to_string(kMaxRooms));
            }
        } else {
            return Usage("unknown option");
        }
    }

    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    platform::multiplayer::EnetRelay relay(
        [](std::string_view a_line) { std::cout << a_line << std::endl; });
    std::string error;
    if (!relay.Open(options, &error)) {
        std::cerr << "vandrel-relay: cannot listen on " << options.host << ": " << error << "\n";
        return 1;
    }
    std::cout << "listening on " << options.host << ":" << relay.Port() << std::endl;
    while (!g_stop) {
        relay.Service(50);
    }
    relay.Close();
    std::cout << "relay stopped" << std::endl;
    return 0;
}
