// Starts vandrel-relay on 127.0.0.1 with --port 0 and checks, over real ENet clients on
// loopback: join-or-create into one room, properties, events and remote calls with sender
// stamping and per-sender order, a forged non-owner call dropped, a flooding and a
// malformed peer disconnected while the relay keeps serving, and a clean exit on SIGTERM.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "../CallbackRecorder.h"
#include "platform/multiplayer/enet/EnetClient.h"

extern char** environ;

namespace {

using namespace platform::multiplayer;
using Clock = std::chrono::steady_clock;

int g_failures = 0;

void Check(bool a_condition, const std::string& a_what) {
    if (!a_condition) {
        std::cerr << "FAILED: " << a_what << "\n";
        ++g_failures;
    }
}

class Peer : public EnetClient, public CallbackRecorder {
public:
    explicit Peer(std::uint16_t a_port) : EnetClient("127.0.0.1", a_port) { AddCallbacks(this); }
    ~Peer() override { RemoveCallbacks(this); }

    void SendRaw(std::vector<std::uint8_t> a_frame) { SendRawFrame(std::move(a_frame)); }
    void OnInstantiated(const std::shared_ptr<NetworkedObject>& a_object) override {
        a_object->On<std::int32_t>("moveRPC",
                                   [this](const RemoteCallContext& a_context, std::int32_t a_step) {
                                       seen.push_back("move " + std::to_string(a_step) + " by " +
                                                      std::to_string(a_context.sender));
                                   });
    }
};

// Services the peers until the condition holds; at most 10 s and 5000 rounds.
bool Until(const std::vector<Peer*>& a_peers, const std::function<bool()>& a_condition) {
    auto deadline = Clock::now() + std::chrono::seconds(10);
    for (int round = 0; round < 5000 && Clock::now() < deadline; ++round) {
        for (Peer* peer : a_peers) {
            peer->Service();
        }
        if (a_condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return a_condition();
}

// Reads one line from the descriptor within the time; empty when none came.
std::string ReadLine(int a_fd, std::chrono::milliseconds a_within) {
    std::string line;
    auto deadline = Clock::now() + a_within;
    while (Clock::now() < deadline && line.size() < 4096) {
        pollfd fd{a_fd, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) {
            continue;
        }
        char c;
        if (read(a_fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return {};
}

std::string ReadRest(int a_fd) {
    std::string text;
    char buffer[4096];
    for (int i = 0; i < 1024; ++i) {
        pollfd fd{a_fd, POLLIN, 0};
        if (poll(&fd, 1, 500) <= 0) {
            break;
        }
        ssize_t got = read(a_fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

RoomOptions MapRoom() {
    RoomOptions options;
    SetProperty(options.customRoomProperties, "map", Value::Text("DodavuvaVodaRevo"));
    return options;
}

void Play(std::uint16_t a_port) {
    Peer a(a_port), b(a_port);
    Check(a.Connect("1") && b.Connect("1"), "both start connecting");
    Check(Until({&a, &b},
                [&] {
                    return a.State() == ConnectionState::Connected &&
                           b.State() == ConnectionState::Connected;
                }),
          "both connect");
    Check(a.JoinRandomOrCreateRoom(MapRoom()) && b.JoinRandomOrCreateRoom(MapRoom()),
          "both ask for a room at once");
    Check(Until({&a, &b},
                [&] { return a.PlayersInRoom().size() == 2 && b.PlayersInRoom().size() == 2; }),
          "both meet in one room");
    Check(a.RoomName() == b.RoomName(), "the same room");
    Check(a.LocalPlayer() && b.LocalPlayer() && a.LocalPlayer()->number != b.LocalPlayer()->number,
          "distinct player numbers");
    std::int32_t aNumber = a.LocalPlayer() ? a.LocalPlayer()->number : 0;
    std::int32_t bNumber = b.LocalPlayer() ? b.LocalPlayer()->number : 0;
    std::string byA = " by " + std::to_string(aNumber);
    std::string fromA = " from " + std::to_string(aNumber);

    std::shared_ptr<NetworkedObject> object = a.Instantiate("Network/NetworkInputSystem");
    Check(object != nullptr, "A instantiates");
    Check(
        a.SetLocalPlayerProperties({Property{"SerializedDeckConfiguration", Value::Bytes({9, 8})}}),
        "A sets its deck");
    Check(a.RaiseEvent(51, Value::Int(1)), "A raises a signal");
    for (int step = 0; step < 3 && object; ++step) {
        Check(CallRemote(a, *object, "moveRPC", step), "A calls");
    }
    Check(b.RaiseEvent(16, Value::Int(0)), "B raises 16");
    Check(Until({&a, &b},
                [&] {
                    return b.Saw("move 2" + byA) &&
                           a.Saw("event 16 0 from " + std::to_string(bNumber));
                }),
          "the traffic arrives");
    Check(a.Saw("move 0" + byA) && a.Saw("move 2" + byA), "calls applied on the sender");
    Check(b.IndexOf("properties of " + std::to_string(aNumber)) < b.IndexOf("event 51 1" + fromA) &&
              b.IndexOf("event 51 1" + fromA) < b.IndexOf("move 0" + byA) &&
              b.IndexOf("move 0" + byA) < b.IndexOf("move 1" + byA) &&
              b.IndexOf("move 1" + byA) < b.IndexOf("move 2" + byA),
          "B sees A's messages in A's order");
    Check(a.Saw("event 51 1" + fromA), "the sender gets its own event");

    // B forges a call on A's object (and a sender number): the relay drops it.
    if (object) {
        Message forged;
        forged.kind = MessageKind::RemoteCall;
        forged.player = aNumber;
        forged.objectId = object->Id();
        forged.text = "moveRPC";
        forged.values = {Value::Int(99)};
        b.SendRaw(*EncodeMessage(forged));
    }
    Check(Until({&a, &b},
                [&] {
                    return b.Saw("refused: remote call from a player who does not own the object");
                }),
          "the forger is told");

    // A flooding peer and a malformed peer are dropped.
    Peer flooder(a_port), malformed(a_port);
    Check(flooder.Connect("1") && malformed.Connect("1"), "the bad peers start connecting");
    Check(Until({&flooder, &malformed, &a, &b},
                [&] {
                    return flooder.State() == ConnectionState::Connected &&
                           malformed.State() == ConnectionState::Connected;
                }),
          "the bad peers connect");
    // Past the client's own send rate: raw frames.
    for (int i = 0; i < 500; ++i) {
        Message ping;
        ping.kind = MessageKind::Ping;
        ping.nonce = i;
        flooder.SendRaw(*EncodeMessage(ping));
    }
    malformed.SendRaw({1, 0x0b, 0xff, 0xff});
    Check(Until({&flooder, &malformed, &a, &b},
                [&] {
                    return flooder.State() == ConnectionState::Disconnected &&
                           malformed.State() == ConnectionState::Disconnected;
                }),
          "the bad peers are disconnected");
    Check(flooder.Saw("refused: message rate exceeded"), "the flooder is told why");
    Check(malformed.Saw("refused: malformed frame: truncated frame"),
          "the malformed peer is told why");

    // The relay still serves the room.
    Check(b.RaiseEvent(17, Value::Int(0)), "B raises 17");
    Check(Until({&a, &b}, [&] { return a.Saw("event 17 0 from " + std::to_string(bNumber)); }),
          "the relay keeps serving");
    Check(!a.Saw("move 99" + byA) && !a.Saw("move 99 by " + std::to_string(bNumber)),
          "the forged call changed nothing");
    a.Disconnect();
    b.Disconnect();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: test_platform_relay RELAY\n";
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) {
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string host = "--host", hostValue = "127.0.0.1", port = "--port", portValue = "0";
    char* arguments[] = {argv[1],     host.data(),      hostValue.data(),
                         port.data(), portValue.data(), nullptr};
    pid_t relay = 0;
    int spawned = posix_spawn(&relay, argv[1], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::cerr << "cannot start the relay\n";
        return 1;
    }

    std::string first = ReadLine(out[0], std::chrono::seconds(20));
    const std::string prefix = "listening on 127.0.0.1:";
    unsigned long portNumber = 0;
    if (first.rfind(prefix, 0) == 0) {
        portNumber = std::strtoul(first.c_str() + prefix.size(), nullptr, 10);
    }
    Check(portNumber > 0 && portNumber < 65536, "first line names the port: '" + first + "'");
    if (portNumber > 0 && portNumber < 65536) {
        Play(static_cast<std::uint16_t>(portNumber));
    }

    kill(relay, SIGTERM);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = waitpid(relay, &status, WNOHANG) == relay;
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (!ended) {
        kill(relay, SIGKILL);
        waitpid(relay, &status, 0);
    }
    std::string log = ReadRest(out[0]);
    close(out[0]);
    Check(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0,
          "the relay ends cleanly on SIGTERM");
    Check(log.find(" joined room-") != std::string::npos, "the relay logs joins");
    Check(log.find("refused client") != std::string::npos, "the relay logs refusals");
    Check(log.find("relay stopped") != std::string::npos, "the relay says it stopped");
    if (g_failures != 0) {
        std::cerr << "relay log:\n" << log;
        return 1;
    }
    std::cout << "relay check passed\n";
    return 0;
}
