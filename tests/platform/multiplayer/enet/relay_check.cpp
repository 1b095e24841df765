// Starts vandrel-relay on 127.0.0.1 with --port 0 and checks, over real ENet clients on
// loopback: join-or-create into one room, properties, events and remote calls with sender
// stamping and per-sender order, a forged non-owner call dropped, a flooding and a
// malformed peer disconnected while the relay keeps serving, and a clean exit on SIGTERM.
// Then, each on a relay of its own: a full relay tells the next client so; peers that
// connect and never say hello, and connection requests that are never completed, lock
// nobody else out; bad caps on the command line are refused.

#include <fcntl.h>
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
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <enet/enet.h>

#include "../CallbackRecorder.h"
#include "platform/multiplayer/enet/EnetClient.h"
#include "platform/multiplayer/enet/EnetLibrary.h"

// Drives a relay program, given as the one argument, through child processes and checks what its
// clients see, what it logs and how it exits. Each scenario starts a relay, reads the chosen port
// from its first output line, and lets clients in this same thread talk to it. Nothing moves by
// itself: Until services the clients round by round until a condition holds, and RawHost is
// serviced from within such a condition. Failed checks add to one shared counter and the run goes
// on; main turns the counter into the exit status. The relay's log can be examined after Stop,
// which ends the process first and then drains its pipe.
extern char** environ;

namespace {

using namespace platform::multiplayer;
using Clock = std::chrono::steady_clock;

// Raised by Check and read once at the end of main. A failed check does not stop its scenario, so
// code after it has to cope with the state that the failure left behind.
int g_failures = 0;

void Check(bool a_condition, const std::string& a_what) {
    if (!a_condition) {
        std::cerr << "FAILED: " << a_what << "\n";
        ++g_failures;
    }
}

// A client that is also its own listener. The constructor's body registers it once both bases
// exist, and the destructor's body removes it while both still exist, so no callback can reach a
// half-destroyed recorder through this registration.
class Peer : public EnetClient, public CallbackRecorder {
public:
    explicit Peer(std::uint16_t a_port) : EnetClient("127.0.0.1", a_port) { AddCallbacks(this); }
    ~Peer() override { RemoveCallbacks(this); }

    // Hands over a frame as bytes, which lets Play send what the ordinary calls are not used for:
    // a false sender number, a burst of pings and a broken frame.
    void SendRaw(std::vector<std::uint8_t> a_frame) { SendRawFrame(std::move(a_frame)); }
    void OnJoinRoomFailed(std::string_view a_reason) override {
        seen.push_back("join failed: " + std::string(a_reason));
    }
    // Each peer puts its own handler on its own copy of the object, so a call shows up in the
    // record of the peer where it ran. Step 2 sent by player 1 is recorded as "move 2 by 1", the
    // exact text that Play looks for.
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
    // Each round sleeps at least 2 ms, so 5000 rounds take 10 s or more and the deadline normally
    // ends the loop first.
    for (int round = 0; round < 5000 && Clock::now() < deadline; ++round) {
        for (Peer* peer : a_peers) {
            peer->Service();
        }
        // The condition runs after the peers were serviced, so it sees what this round brought. It
        // may do work of its own, such as servicing a RawHost, and then the peer list may be
        // empty.
        if (a_condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop can end right after a sleep, so the condition gets one last look. A condition with
    // side effects therefore runs once more here.
    return a_condition();
}

// Reads one line from the descriptor within the time; empty when none came.
std::string ReadLine(int a_fd, std::chrono::milliseconds a_within) {
    std::string line;
    auto deadline = Clock::now() + a_within;
    while (Clock::now() < deadline && line.size() < 4096) {
        pollfd fd{a_fd, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is looked at again between them; the
        // total can overrun by about one slice. An interrupted poll is simply tried again.
        if (poll(&fd, 1, 100) <= 0) {
            continue;
        }
        char c;
        // Takes one byte at a time so that nothing beyond the newline is consumed: the rest of the
        // relay's output stays in the pipe for ReadRest. End of file, as when the relay exits
        // early, leaves the loop.
        if (read(a_fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    // An unfinished line is thrown away, whether time ran out, the output ended or 4096 characters
    // came without a newline. The caller then sees an empty first line and reports it.
    return {};
}

// Collects output until end of file, half a second of silence, or 1024 reads, which is at most 4
// MiB. Stop calls it after the process has been reaped, so the last lines written are included.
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

// The same single property on both calls is what brings two clients into one room. FullRelaySaysSo
// uses another "map" value when it needs a client that does not fit this room.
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
    // Both requests are made before either peer is serviced again, so neither client knows of a
    // room yet. The relay has to create one for the first request and match the second to it.
    Check(a.JoinRandomOrCreateRoom(MapRoom()) && b.JoinRandomOrCreateRoom(MapRoom()),
          "both ask for a room at once");
    Check(Until({&a, &b},
                [&] { return a.PlayersInRoom().size() == 2 && b.PlayersInRoom().size() == 2; }),
          "both meet in one room");
    Check(a.RoomName() == b.RoomName(), "the same room");
    Check(a.LocalPlayer() && b.LocalPlayer() && a.LocalPlayer()->number != b.LocalPlayer()->number,
          "distinct player numbers");
    // Falls back to 0 when there is no local player, so a failed join leads to more failed checks
    // below instead of a dereferenced empty value.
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
    // The null test skips the calls when Instantiate gave nothing; that failure is already
    // counted. The steps 0, 1 and 2 become distinct entries, which makes their order checkable.
    for (int step = 0; step < 3 && object; ++step) {
        Check(CallRemote(a, *object, "moveRPC", step), "A calls");
    }
    Check(b.RaiseEvent(16, Value::Int(0)), "B raises 16");
    // "move 2" is the last thing A sent. With order kept per sender, its arrival at B means that
    // A's properties, event 51 and moves 0 and 1 are already in B's record, so the order check
    // below needs no further wait.
    Check(Until({&a, &b},
                [&] {
                    return b.Saw("move 2" + byA) &&
                           a.Saw("event 16 0 from " + std::to_string(bNumber));
                }),
          "the traffic arrives");
    Check(a.Saw("move 0" + byA) && a.Saw("move 2" + byA), "calls applied on the sender");
    // Compares positions in B's record, in the order in which A sent: properties, event 51, then
    // moves 0, 1 and 2. An event entry reads code, value, sender, so for player 1 it is "event 51
    // 1 from 1".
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
        // No honest call uses step 99, so a "move 99" entry can come from this frame alone.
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
    // Both connect in the ordinary way first, so that what gets them dropped afterwards is their
    // traffic and not a failed handshake.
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
    // The relay is expected to fail at decoding this frame; the check below wants the decoder's
    // own reason, a truncated frame, passed on to the sender.
    malformed.SendRaw({1, 0x0b, 0xff, 0xff});
    Check(Until({&flooder, &malformed, &a, &b},
                [&] {
                    return flooder.State() == ConnectionState::Disconnected &&
                           malformed.State() == ConnectionState::Disconnected;
                }),
          "the bad peers are disconnected");
    // The peer is already disconnected here, so the reason must have been delivered before the
    // connection closed. A relay that dropped the peer first would fail this check.
    Check(flooder.Saw("refused: message rate exceeded"), "the flooder is told why");
    Check(malformed.Saw("refused: malformed frame: truncated frame"),
          "the malformed peer is told why");

    // The relay still serves the room.
    Check(b.RaiseEvent(17, Value::Int(0)), "B raises 17");
    Check(Until({&a, &b}, [&] { return a.Saw("event 17 0 from " + std::to_string(bNumber)); }),
          "the relay keeps serving");
    // Looks under both numbers: "by A" would mean that the relay believed the forged sender field,
    // "by B" that it stamped the true sender but did not check who owns the object.
    Check(!a.Saw("move 99" + byA) && !a.Saw("move 99 by " + std::to_string(bNumber)),
          "the forged call changed nothing");
    a.Disconnect();
    b.Disconnect();
}

// A relay process with its standard output read by the check.
class RelayProcess {
public:
    // Starts the relay with the arguments (after --host 127.0.0.1 --port 0).
    RelayProcess(const char* a_program, std::vector<std::string> a_arguments) {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its standard output into the pipe. Its standard error is left as it is
        // and appears with the check's own.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> texts{a_program, "--host", "127.0.0.1", "--port", "0"};
        texts.insert(texts.end(), a_arguments.begin(), a_arguments.end());
        std::vector<char*> arguments;
        // The argument pointers refer to the strings' own buffers, so the loop must go by
        // reference and texts must not change before the spawn. The null pointer added after it
        // ends the list.
        for (std::string& text : texts) {
            arguments.push_back(text.data());
        }
        arguments.push_back(nullptr);
        const int spawned =
            posix_spawn(&m_pid, a_program, &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end. If it stayed open, reading would never
        // reach end of file after the relay had ended.
        close(out[1]);
        m_out = out[0];
        // The process id is not meaningful after a failed spawn. Zero marks "no process", which
        // keeps Stop from signalling a stranger.
        if (spawned != 0) {
            m_pid = 0;
            return;
        }
        const std::string first = ReadLine(m_out, std::chrono::seconds(20));
        const std::string prefix = "listening on 127.0.0.1:";
        unsigned long port = 0;
        if (first.rfind(prefix, 0) == 0) {
            port = std::strtoul(first.c_str() + prefix.size(), nullptr, 10);
        }
        Check(port > 0 && port < 65536, "first line names the port: '" + first + "'");
        // The range is tested before narrowing to 16 bits, since 70000 would otherwise turn into
        // 4464 and look like a port.
        m_port = port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
    }
    // Ends the relay when a scenario returns early. After an explicit Stop this does nothing,
    // because the process id is already 0.
    ~RelayProcess() { (void)Stop(); }
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    // The port it listens on; 0 when it did not start.
    std::uint16_t Port() const { return m_port; }
    // Ends it with SIGTERM (SIGKILL after 10 s); whether it exited with 0, and its log.
    std::pair<bool, std::string> Stop() {
        // A second call gives the stored log again but reports false, even if the first call
        // reported a good exit, so the first result is the one to keep.
        if (m_pid == 0) {
            return {false, m_log};
        }
        kill(m_pid, SIGTERM);
        int status = 0;
        bool ended = false;
        // Polls 200 times with 50 ms between, about 10 s in all, without blocking on a relay that
        // ignores the signal.
        for (int i = 0; i < 200 && !ended; ++i) {
            ended = waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!ended) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        if (!ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
        // Once reaped, the number may be given to another process, so it must not be signalled
        // again.
        m_pid = 0;
        m_log = ReadRest(m_out);
        close(m_out);
        m_out = -1;
        // A relay that SIGTERM simply kills did not exit by itself, so WIFEXITED is false and the
        // result too: the relay has to handle the signal and return 0.
        return {ended && WIFEXITED(status) && WEXITSTATUS(status) == 0, m_log};
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
    std::uint16_t m_port = 0;
    std::string m_log;
};

// Runs the relay with the arguments to its end (at most 10 s); its exit status, or -1.
int ExitStatusOf(const char* a_program, std::vector<std::string> a_arguments) {
    std::vector<std::string> texts{a_program};
    texts.insert(texts.end(), a_arguments.begin(), a_arguments.end());
    std::vector<char*> arguments;
    for (std::string& text : texts) {
        arguments.push_back(text.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Hides the complaints that a refused command line is expected to print.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, a_program, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    // A relay that accepts bad arguments keeps running until it is killed here. The -1 then
    // differs from the status the caller wants, so the acceptance is reported.
    return -1;
}

// Connects, joins a room and leaves: the relay lets an honest client in.
bool JoinsARoom(std::uint16_t a_port, const std::vector<std::function<void()>>& a_meanwhile = {}) {
    Peer honest(a_port);
    if (!honest.Connect("1")) {
        return false;
    }
    // Until services Peer objects alone, so other hosts that must stay alive during the join are
    // serviced from inside its condition.
    const auto serviceAll = [&] {
        for (const auto& work : a_meanwhile) {
            work();
        }
    };
    const bool connected = Until({&honest}, [&] {
        serviceAll();
        return honest.State() == ConnectionState::Connected;
    });
    if (!connected || !honest.JoinRandomOrCreateRoom(MapRoom())) {
        return false;
    }
    const bool joined = Until({&honest}, [&] {
        serviceAll();
        return honest.InRoom();
    });
    honest.Disconnect();
    return joined;
}

// A raw ENet host on a loopback address of its own, opening many connections to the relay.
class RawHost {
public:
    // The separate source address lets the relay count these connections apart from the honest
    // clients on 127.0.0.1. Port 0 takes any free port, and the two zeros at the end set no
    // bandwidth limit. Creation gives null when the address cannot be bound.
    RawHost(const char* a_address, std::size_t a_peers) {
        ENetAddress address;
        enet_address_set_host(&address, a_address);
        address.port = 0;
        m_host = enet_host_create(&address, a_peers, 1, 0, 0);
    }
    ~RawHost() {
        if (m_host) {
            enet_host_destroy(m_host);
        }
    }
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;

    // Must be true before ConnectAll or Service is called, as both use the host without testing
    // it.
    bool Ready() const { return m_host != nullptr; }
    // Asks for the connections and sends the requests.
    void ConnectAll(std::uint16_t a_port) {
        ENetAddress relay;
        enet_address_set_host(&relay, "127.0.0.1");
        relay.port = a_port;
        for (std::size_t i = 0; i < m_host->peerCount; ++i) {
            (void)enet_host_connect(m_host, &relay, 1, 0);
        }
        // Sends the queued requests without reading any answer. A connection stays half open until
        // Service runs, which is what the burst scenario relies on.
        enet_host_flush(m_host);
    }
    // Takes what arrived (and so completes connections); nothing is ever sent.
    void Service() {
        ENetEvent event;
        // With a timeout of 0 it takes what is there and returns at once, so it fits into a
        // condition that runs each round.
        for (int i = 0; i < 1000 && enet_host_service(m_host, &event, 0) > 0; ++i) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ++connected;
                ++open;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                --open;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::optional<Message> message = DecodeMessage(
                    std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
                if (message && message->kind == MessageKind::Refused) {
                    refusals.push_back(message->text);
                }
                // The receiver owns the packet. It is released after decoding because the span
                // above points into its data.
                enet_packet_destroy(event.packet);
            }
        }
    }

    int connected = 0;  // connections that ever opened
    int open = 0;       // connections open now
    std::vector<std::string> refusals;

private:
    ENetHost* m_host = nullptr;
};

// A relay of two clients in one room: a second room is refused; the third client is told
// that the relay is full and disconnected.
void FullRelaySaysSo(const char* a_program) {
    RelayProcess relay(a_program, {"--max-clients", "2", "--max-rooms", "1"});
    if (relay.Port() == 0) {
        return;
    }
    Peer a(relay.Port()), b(relay.Port()), late(relay.Port());
    Check(a.Connect("1") && b.Connect("1"), "two clients start connecting");
    Check(Until({&a, &b},
                [&] {
                    return a.State() == ConnectionState::Connected &&
                           b.State() == ConnectionState::Connected;
                }),
          "two clients fill the relay");
    // A different map keeps the second client out of the first one's room, so it would need a
    // second room, which --max-rooms 1 forbids.
    RoomOptions otherMap;
    SetProperty(otherMap.customRoomProperties, "map", Value::Text("Elsewhere"));
    Check(a.JoinRandomOrCreateRoom(MapRoom()), "the first asks for a room");
    // Waits for the first client to hold the room before the second asks, which settles who gets
    // it. The second is refused a room but stays connected, so both slots are still taken when the
    // third arrives.
    Check(Until({&a, &b}, [&] { return a.InRoom(); }), "the first takes the only room");
    Check(b.JoinRandomOrCreateRoom(otherMap), "the second asks for another room");
    Check(Until({&a, &b}, [&] { return b.Saw("join failed: no room available"); }),
          "the second room is refused");
    Check(late.Connect("1"), "the third starts connecting");
    Check(Until({&a, &b, &late}, [&] { return late.State() == ConnectionState::Disconnected; }),
          "the third is disconnected");
    Check(late.Saw("refused: server full"), "the third is told the relay is full");
    a.Disconnect();
    b.Disconnect();
    const auto [clean, log] = relay.Stop();
    Check(clean, "the full relay ends cleanly");
    Check(log.find(": server full") != std::string::npos, "the full relay logs the refusal");
}

// Twenty peers of one address connect and never say hello: at most the pending bound of them
// is kept, and only until the handshake deadline; an honest client gets in meanwhile.
void SilentPeersLockNobodyOut(const char* a_program) {
    RelayProcess relay(a_program, {});
    if (relay.Port() == 0) {
        return;
    }
    RawHost silent("127.0.0.2", 20);
    Check(silent.Ready(), "the silent host binds 127.0.0.2");
    if (!silent.Ready()) {
        return;
    }
    silent.ConnectAll(relay.Port());
    Check(Until({},
                [&] {
                    silent.Service();
                    // All 20 connections are completed before any is judged, so the first counter
                    // reaches 20 while the second falls to the 8 that may wait.
                    return silent.connected == 20 && silent.open <= 8;
                }),
          "the silent peers connect, and all but the pending bound are sent away");
    // 20 connections less the 8 kept leaves 12 refusals. The 8 others get a different reason
    // later, so this count stays fixed.
    Check(std::count(silent.refusals.begin(), silent.refusals.end(),
                     "too many connections from one address waiting for their hello") == 12,
          "those sent away are told why");
    // The silent host is serviced during the join, so its connections keep answering at the ENet
    // level and differ from live clients only in saying nothing.
    Check(JoinsARoom(relay.Port(), {[&] { silent.Service(); }}),
          "an honest client joins while the silent peers wait");
    Check(Until({},
                [&] {
                    silent.Service();
                    return silent.open == 0;
                }),
          "the silent peers are dropped at the handshake deadline");
    Check(std::count(silent.refusals.begin(), silent.refusals.end(), "no hello in time") == 8,
          "the dropped silent peers are told why");
}

// A burst of connection requests that are never completed takes the relay's slots only
// briefly: an honest client gets in at once.
void UnfinishedConnectionsLockNobodyOut(const char* a_program) {
    RelayProcess relay(a_program, {"--max-clients", "4"});
    if (relay.Port() == 0) {
        return;
    }
    RawHost burst("127.0.0.3", 100);
    Check(burst.Ready(), "the burst host binds 127.0.0.3");
    if (!burst.Ready()) {
        return;
    }
    burst.ConnectAll(relay.Port());  // and never looks at the answers
    // Gives the relay time to take in the 100 requests, far more than its 4 slots, before the
    // honest client tries.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The burst host is deliberately not passed along: servicing it would complete its connections
    // and turn this into the silent-peer case.
    Check(JoinsARoom(relay.Port()), "an honest client joins after the burst");
    const auto [clean, log] = relay.Stop();
    Check(clean, "the relay of the burst ends cleanly");
    Check(log.find(" unfinished connections") != std::string::npos,
          "the relay logs the connections it reset");
}

void BadCapsAreRefused(const char* a_program) {
    // Covers zero, a number too large, a word, a negative number and an option without its value.
    // No port is given, so the refusal has to come from the arguments themselves.
    const std::vector<std::vector<std::string>> cases = {
        {"--max-clients", "0"}, {"--max-clients", "5000"}, {"--max-clients", "ten"},
        {"--max-rooms", "0"},   {"--max-rooms", "-1"},     {"--max-rooms"}};
    for (const auto& arguments : cases) {
        Check(ExitStatusOf(a_program, arguments) == 2,
              "exit status 2 for " + arguments.front() + " " +
                  (arguments.size() > 1 ? arguments[1] : ""));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: test_platform_relay RELAY\n";
        return 2;
    }
    // Lives until main returns, so it outlasts all the peers and raw hosts that the scenarios
    // create.
    EnetLibrary library;
    // Declared outside the block so that the first relay's log survives it. It is printed on any
    // failure, even one from a later scenario with a relay of its own.
    std::string log;
    {
        RelayProcess relay(argv[1], {});
        if (relay.Port() != 0) {
            Play(relay.Port());
        }
        const auto [clean, text] = relay.Stop();
        log = text;
        Check(clean, "the relay ends cleanly on SIGTERM");
        Check(log.find(" joined room-") != std::string::npos, "the relay logs joins");
        Check(log.find("refused client") != std::string::npos, "the relay logs refusals");
        Check(log.find("relay stopped") != std::string::npos, "the relay says it stopped");
    }
    FullRelaySaysSo(argv[1]);
    SilentPeersLockNobodyOut(argv[1]);
    UnfinishedConnectionsLockNobodyOut(argv[1]);
    BadCapsAreRefused(argv[1]);
    if (g_failures != 0) {
        std::cerr << "relay log:\n" << log;
        return 1;
    }
    std::cout << "relay check passed\n";
    return 0;
}
