// vandrel-relay: the multiplayer service's room relay over ENet.
//
//   vandrel-relay [--host H] [--port P]
//
// Binds H:P (127.0.0.1 and the fixed relay port by default; port 0 takes a free one),
// prints "listening on H:P" as its first line, then one line per join, leave and refusal,
// and ends cleanly on SIGINT or SIGTERM.

#include <csignal>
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

int Usage(std::string_view a_problem) {
    std::cerr << "vandrel-relay: " << a_problem << "\n"
              << "usage: vandrel-relay [--host H] [--port P]\n";
    return 2;
}

bool ParsePort(std::string_view a_text, std::uint16_t& a_port) {
    if (a_text.empty() || a_text.size() > 5) {
        return false;
    }
    std::uint32_t value = 0;
    for (char c : a_text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 65535) {
        return false;
    }
    a_port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::multiplayer::EnetRelayOptions options;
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
            if (!ParsePort(value, options.port)) {
                return Usage("bad port");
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
