// The relay under load: vandrel-relay (this build's) started on 127.0.0.1, and a load
// generator in this process speaking the protocol over raw ENet hosts on loopback: N clients
// connect (keeping to the relay's bound of pending handshakes per address), meet two by two
// in N/2 rooms, then each raises R events a second to its room for the measured time. Every
// event comes back to its sender through the relay (and goes to the other player), so each
// one is a round trip: sent by the client, taken by the relay, sent back.
//
// Reported: the clients and rooms reached, the events sent and echoed a second, the round
// trip's median, 99th percentile and maximum, and the relay's processor time as a share of
// one core over the measured time. Bounded in time: the set-up at most 60 s, the load
// 10 s after 2 s of warm-up; a client that is refused or dropped is counted, not waited for.

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/multiplayer/RoomServer.h"
#include "platform/multiplayer/WireCodec.h"

// Measures how the relay holds up by running it as a child process and driving it from several
// threads, each owning one ENet host and its share of the clients. BM_RelayLoad starts the relay
// and learns its port from its first output line, then takes the generators through SetUp, Load
// and Merge, joining the threads after each threaded stage, so that a host is used by one thread
// at a time. Replies reach the clients through Pump, Handle and Take, which move a client from
// connecting to welcomed to joined, or to gone. Totals is the state the generators share: its
// atomics are updated live, while round trips stay with each generator until Merge.
extern char** environ;

namespace {

using namespace platform::multiplayer;
using Clock = std::chrono::steady_clock;

constexpr int kThreads = 4;
constexpr auto kSetUpLimit = std::chrono::seconds(60);
constexpr auto kWarmUp = std::chrono::seconds(2);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr std::uint8_t kEventCode = 42;

// The relay process, its port, and its processor time.
class Relay {
public:
    // Starts the relay and waits up to ten seconds for the line naming its port. Every failure
    // leaves m_port at 0, which the caller must check through Port(), as nothing is thrown when
    // the pipe or the spawn fails.
    Relay() {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = VANDREL_RELAY;
        // Port 0 lets the system pick a free port, so the real number is known only from the line
        // the relay prints.
        std::vector<std::string> texts{program, "--host", "127.0.0.1", "--port", "0"};
        std::vector<char*> arguments;
        // The loop goes by reference because the argument pointers must point into texts itself,
        // which has to stay alive and unchanged until posix_spawn returns. The list ends with a
        // null pointer, as argv requires.
        for (std::string& text : texts) {
            arguments.push_back(text.data());
        }
        arguments.push_back(nullptr);
        const int spawned =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end. While it stayed open, the pipe would
        // never report its end after the relay exits, and the drain thread could not finish.
        close(out[1]);
        m_out = out[0];
        if (spawned != 0) {
            // After a failed spawn the id's value is not to be relied on. Zero tells the
            // destructor that there is no child to signal or wait for.
            m_pid = 0;
            return;
        }
        const std::string first = ReadLine(std::chrono::seconds(10));
        const std::string prefix = "listening on 127.0.0.1:";
        if (first.rfind(prefix, 0) == 0) {
            m_port = static_cast<std::uint16_t>(std::stoul(first.substr(prefix.size())));
        }
        // The log lines (one per join and leave) are read away so the relay never blocks.
        m_drain = std::thread([this] {
            char buffer[65536];
            // Ends when read returns 0, which happens once the relay has exited and its end of the
            // pipe is closed.
            while (read(m_out, buffer, sizeof buffer) > 0) {
            }
        });
    }
    // The order matters: the relay is ended first, which closes the pipe's write end and lets the
    // drain thread leave its read. Only then can the thread be joined, and the descriptor is
    // closed last, when nobody reads from it.
    ~Relay() {
        if (m_pid != 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            bool ended = false;
            // Gives the relay 200 waits of 50 ms, about ten seconds, to leave by itself after
            // SIGTERM. WNOHANG makes each check return at once, and the successful one also reaps
            // the child.
            for (int i = 0; i < 200 && !ended; ++i) {
                ended = waitpid(m_pid, &status, WNOHANG) == m_pid;
                if (!ended) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            if (!ended) {
                kill(m_pid, SIGKILL);
                // SIGKILL cannot be ignored, so this wait may block, and it leaves no zombie
                // behind.
                waitpid(m_pid, &status, 0);
            }
        }
        if (m_drain.joinable()) {
            m_drain.join();
        }
        if (m_out >= 0) {
            close(m_out);
        }
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::uint16_t Port() const { return m_port; }
    // The relay's user and system time so far, in seconds.
    double ProcessorSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The second field is the program's name in parentheses and may itself hold spaces or
        // parentheses, so fields are counted from the last closing one. Skipping two characters,
        // the parenthesis and the space, makes the first field read number 3.
        const std::size_t end = text.rfind(')');
        if (end == std::string::npos) {
            return 0.0;
        }
        std::istringstream fields(text.substr(end + 2));
        std::string field;
        double ticks = 0.0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14 || i == 15) {  // utime, stime
                ticks += std::stod(field);
            }
        }
        // The kernel gives both times in clock ticks. With 100 ticks a second, 250 user and 100
        // system ticks make 3.5 seconds.
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    // Returns the first line without its newline, or an empty string when time runs out, the pipe
    // ends or 4096 characters pass without a newline. A partial line is dropped, so the
    // constructor never takes a port from a cut-off number.
    std::string ReadLine(std::chrono::milliseconds a_within) {
        std::string line;
        const auto deadline = Clock::now() + a_within;
        while (Clock::now() < deadline && line.size() < 4096) {
            pollfd fd{m_out, POLLIN, 0};
            // Waits in slices of 100 ms so that the deadline is looked at again even if the relay
            // prints nothing.
            if (poll(&fd, 1, 100) <= 0) {
                continue;
            }
            char c;
            if (read(m_out, &c, 1) != 1) {
                break;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return {};
    }

    pid_t m_pid = 0;
    int m_out = -1;
    std::uint16_t m_port = 0;
    std::thread m_drain;
};

// What every generator thread adds up.
struct Totals {
    // Guards roundTrips and rooms; the counters below are atomic and need no lock.
    std::mutex lock;
    std::vector<double> roundTrips;  // milliseconds, measured time only
    std::set<std::string> rooms;
    // Counts clients that ever joined. One that is dropped later stays in here and is counted in
    // failed as well.
    std::atomic<int> joined{0};
    std::atomic<int> failed{0};  // refused, join failed or disconnected
    std::atomic<std::int64_t> sent{0};
    std::atomic<std::int64_t> echoed{0};
    std::atomic<std::int64_t> fromPartner{0};
    // Clients of all threads between their connect and their Welcome or failure. It is shared
    // because all of them come from the same address, and the relay's bound is per address.
    std::atomic<int> inHandshake{0};
};

// One generator thread: an ENet host of its clients.
class Generator {
public:
    Generator(int a_clients, int a_first, std::uint16_t a_port, Totals& a_totals)
        : m_clients(static_cast<std::size_t>(a_clients)), m_first(a_first), m_totals(a_totals) {
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = 0;
        // One peer slot for each client and a single channel; the two zeros leave the bandwidth
        // unlimited in both directions.
        m_host = enet_host_create(&address, static_cast<std::size_t>(a_clients), 1, 0, 0);
        enet_address_set_host(&m_relay, "127.0.0.1");
        m_relay.port = a_port;
    }
    ~Generator() {
        if (m_host) {
            for (Client& client : m_clients) {
                if (client.peer) {
                    // Tells the relay at once and raises no disconnect event here, so the teardown
                    // does not add to the failed count.
                    enet_peer_disconnect_now(client.peer, 0);
                }
            }
            enet_host_flush(m_host);
            enet_host_destroy(m_host);
        }
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    bool Ready() const { return m_host != nullptr; }

    // Connects and joins every client, keeping to `a_inFlight` handshakes of all threads.
    void SetUp(Clock::time_point a_deadline, int a_inFlight) {
        std::size_t next = 0;
        while (Clock::now() < a_deadline && Settled() < m_clients.size()) {
            while (next < m_clients.size() && m_totals.inHandshake.load() < a_inFlight) {
                // Counted before the connect, because Fail takes the client off again if no peer
                // could be had.
                ++m_totals.inHandshake;
                m_clients[next].peer = enet_host_connect(m_host, &m_relay, 1, 0);
                if (m_clients[next].peer) {
                    // Handle finds the client again through this pointer. It stays valid because
                    // m_clients gets its full size in the constructor and is never resized.
                    m_clients[next].peer->data = &m_clients[next];
                } else {
                    Fail(m_clients[next]);
                }
                ++next;
            }
            // The handshakes advance only in here, so the loop must keep pumping even when no new
            // client may start.
            Pump(1);
        }
    }

    // Raises events at the rate until the end; round trips count from `a_measureFrom`.
    void Load(double a_perSecond, Clock::time_point a_measureFrom, Clock::time_point a_end) {
        // At 200 events a second the period is 5 ms, at 5 a second it is 200 ms.
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / a_perSecond));
        const auto start = Clock::now();
        for (std::size_t i = 0; i < m_clients.size(); ++i) {
            // Spread over the period, so the load is even.
            const auto offset = period * static_cast<std::int64_t>(m_first + static_cast<int>(i)) /
                                static_cast<std::int64_t>(m_clients.size() * kThreads);
            m_clients[i].due = start + offset;
        }
        m_measureFrom = a_measureFrom;
        while (Clock::now() < a_end) {
            const auto now = Clock::now();
            bool sentAny = false;
            for (Client& client : m_clients) {
                if (client.joined && !client.gone && client.due <= now) {
                    Raise(client, now);
                    // Moves on from the due time and not from now, so a late pass does not lower
                    // the rate: the client stays due and catches up by one event a pass.
                    client.due += period;
                    sentAny = true;
                }
            }
            if (sentAny) {
                // Sends the whole pass's events now, since their round trips already count from
                // the time taken at the start of the pass.
                enet_host_flush(m_host);
            }
            Pump(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The last echoes.
        const auto settle = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < settle) {
            Pump(1);
        }
    }

    // Call it only after the Load threads are joined, because m_clients and m_roundTrips have no
    // lock of their own. Both players of a room insert the same name, and the set keeps it once.
    void Merge() {
        std::lock_guard guard(m_totals.lock);
        m_totals.roundTrips.insert(m_totals.roundTrips.end(), m_roundTrips.begin(),
                                   m_roundTrips.end());
        for (const Client& client : m_clients) {
            if (client.joined) {
                m_totals.rooms.insert(client.room);
            }
        }
    }

private:
    struct Client {
        // Null before the connect and again after a disconnect, so the destructor skips such
        // clients.
        ENetPeer* peer = nullptr;
        bool welcomed = false;
        bool joined = false;
        // Set once, by Fail, and never cleared; a client that is gone raises no more events.
        bool gone = false;
        // The player number given by the relay on joining, by which a client tells its own events
        // from its partner's.
        std::int32_t number = 0;
        std::string room;
        Clock::time_point due;
        std::deque<Clock::time_point> inFlight;  // send times of own events not echoed yet
        std::int32_t sequence = 0;
    };

    // Clients that need no more waiting for, whether they joined or failed. SetUp ends early when
    // this reaches the number of clients.
    std::size_t Settled() const {
        return static_cast<std::size_t>(
            std::count_if(m_clients.begin(), m_clients.end(),
                          [](const Client& a_client) { return a_client.joined || a_client.gone; }));
    }

    void Send(Client& a_client, const Message& a_message) {
        const std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(a_message);
        ENetPacket* packet =
            enet_packet_create(frame->data(), frame->size(), ENET_PACKET_FLAG_RELIABLE);
        // On success ENet takes over the packet and frees it after sending; on failure it still
        // belongs to the caller.
        if (enet_peer_send(a_client.peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    void Raise(Client& a_client, Clock::time_point a_now) {
        Message event;
        event.kind = MessageKind::Event;
        event.code = kEventCode;
        event.values = {Value::Int(++a_client.sequence)};
        Send(a_client, event);
        a_client.inFlight.push_back(a_now);
        ++m_totals.sent;
    }

    void Fail(Client& a_client) {
        // A client can be refused and then disconnected as well, so only the first report counts.
        if (!a_client.gone) {
            a_client.gone = true;
            ++m_totals.failed;
            // A welcomed client already gave up its handshake place in Take; freeing it again
            // would let too many connects through.
            if (!a_client.welcomed) {
                --m_totals.inHandshake;
            }
        }
    }

    // Only the first call may wait; the rest use a zero timeout to empty what has already arrived.
    // A result of 0 or an error below 0 ends the loop.
    void Pump(std::uint32_t a_waitMilliseconds) {
        ENetEvent event;
        int got = enet_host_service(m_host, &event, a_waitMilliseconds);
        for (int i = 0; got > 0 && i < 100000; ++i) {
            Handle(event);
            got = enet_host_service(m_host, &event, 0);
        }
    }

    void Handle(const ENetEvent& a_event) {
        Client* client = a_event.peer ? static_cast<Client*>(a_event.peer->data) : nullptr;
        switch (a_event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (client) {
                    Message hello;
                    hello.kind = MessageKind::Hello;
                    hello.protocol = kProtocolVersion;
                    hello.text = "bench";
                    Send(*client, hello);
                }
                return;
            // ENet reports a connect that timed out with this event too, so it covers clients that
            // never reached the relay as well as dropped ones.
            case ENET_EVENT_TYPE_DISCONNECT:
                if (client) {
                    Fail(*client);
                    client->peer = nullptr;
                }
                return;
            case ENET_EVENT_TYPE_RECEIVE: {
                const std::optional<Message> message = DecodeMessage(std::span<const std::uint8_t>(
                    a_event.packet->data, a_event.packet->dataLength));
                // A received packet belongs to the receiver, so it is destroyed even when it could
                // not be decoded or has no client.
                enet_packet_destroy(a_event.packet);
                if (client && message) {
                    Take(*client, *message);
                }
                return;
            }
            case ENET_EVENT_TYPE_NONE:
                return;
        }
    }

    void Take(Client& a_client, const Message& a_message) {
        switch (a_message.kind) {
            case MessageKind::Welcome: {
                a_client.welcomed = true;
                --m_totals.inHandshake;
                Message join;
                join.kind = MessageKind::JoinOrCreate;
                // All clients send this same request, with room for two and the same property, and
                // name no room, so the relay pairs them and the room's name is known only from
                // Joined.
                join.maxPlayers = 2;
                SetProperty(join.properties, "bench", Value::Int(1));
                Send(a_client, join);
                return;
            }
            case MessageKind::Joined:
                a_client.joined = true;
                a_client.number = a_message.player;
                a_client.room = a_message.text;
                ++m_totals.joined;
                return;
            case MessageKind::Event:
                // The relay hands each event to both players. Only the client's own echo closes a
                // round trip; the partner's copy is just counted.
                if (a_message.player != a_client.number) {
                    ++m_totals.fromPartner;
                } else if (!a_client.inFlight.empty()) {
                    // The oldest send time is matched with the next echo, without looking at the
                    // event's value. This relies on echoes coming back in the order sent, which
                    // the reliable packets on one channel keep on each leg.
                    const auto sentAt = a_client.inFlight.front();
                    a_client.inFlight.pop_front();
                    ++m_totals.echoed;
                    // Judged by when the event was sent, so one raised in the warm-up is left out
                    // even if its echo arrives in the measured time.
                    if (sentAt >= m_measureFrom) {
                        m_roundTrips.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - sentAt)
                                .count());
                    }
                }
                return;
            case MessageKind::Refused:
            case MessageKind::JoinFailed:
                Fail(a_client);
                return;
            default:
                return;
        }
    }

    ENetHost* m_host = nullptr;
    ENetAddress m_relay{};
    std::vector<Client> m_clients;
    int m_first;
    Totals& m_totals;
    // At the maximum no event can qualify, so nothing is recorded until Load sets the real start.
    Clock::time_point m_measureFrom = Clock::time_point::max();
    std::vector<double> m_roundTrips;
};

// Takes the value at the rounded-down rank and gives 0 for no values. Of 1,000 values, a share of
// 0.99 gives 0.99 * 999 = 989.01, so index 989, and a share of 1.0 gives index 999, the largest.
// The vector is reordered on the way, which does no harm to later calls.
double Percentile(std::vector<double>& a_values, double a_share) {
    if (a_values.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(a_share * static_cast<double>(a_values.size() - 1));
    std::nth_element(a_values.begin(), a_values.begin() + static_cast<std::ptrdiff_t>(at),
                     a_values.end());
    return a_values[at];
}

// Args: clients, events a second per client. 64 clients were the relay's old cap; 64 at 200
// a second keep to the documented rate exactly (none may be dropped: "failed"); 2,000 in
// 1,000 rooms at 5 a second are what one relay process is sized for (RelayLimits).
void BM_RelayLoad(benchmark::State& a_state) {
    const int clients = static_cast<int>(a_state.range(0));
    const double perSecond = static_cast<double>(a_state.range(1));
    for (auto _ : a_state) {
        if (enet_initialize() != 0) {
            a_state.SkipWithError("ENet cannot be initialized");
            return;
        }
        {
            Relay relay;
            if (relay.Port() == 0) {
                a_state.SkipWithError("the relay did not start");
                enet_deinitialize();
                return;
            }
            Totals totals;
            std::vector<std::unique_ptr<Generator>> generators;
            for (int t = 0; t < kThreads; ++t) {
                const int first = clients * t / kThreads;
                // Taking the difference of two rounded bounds hands out every client exactly once
                // even if the division leaves a rest: 10 clients give the threads 2, 3, 2 and 3.
                const int count = clients * (t + 1) / kThreads - first;
                generators.push_back(
                    std::make_unique<Generator>(count, first, relay.Port(), totals));
                if (!generators.back()->Ready()) {
                    a_state.SkipWithError("no ENet host for the generator");
                    enet_deinitialize();
                    return;
                }
            }
            const auto setUpEnd = Clock::now() + kSetUpLimit;
            // The bound comes from the relay's own default limits, so the generator follows when
            // they change.
            const int inFlight = static_cast<int>(RelayLimits().maxPendingPerOrigin);
            {
                std::vector<std::thread> threads;
                for (auto& generator : generators) {
                    threads.emplace_back(
                        [&, g = generator.get()] { g->SetUp(setUpEnd, inFlight); });
                }
                // All threads finish setting up before the load starts, so every generator shares
                // the same warm-up and measured time.
                for (std::thread& thread : threads) {
                    thread.join();
                }
            }
            const auto measureFrom = Clock::now() + kWarmUp;
            const auto end = measureFrom + kMeasured;
            double cpuStart = 0.0;
            {
                std::vector<std::thread> threads;
                for (auto& generator : generators) {
                    threads.emplace_back(
                        [&, g = generator.get()] { g->Load(perSecond, measureFrom, end); });
                }
                // This thread only sleeps and samples while the generators work, so the two
                // processor readings bracket the measured time.
                std::this_thread::sleep_until(measureFrom);
                cpuStart = relay.ProcessorSeconds();
                std::this_thread::sleep_until(end);
                // Read before the threads are joined, as the half second of settling would
                // otherwise be included. For example, 3.5 processor seconds over the 10 measured
                // ones give 0.35 of a core.
                const double cpu = relay.ProcessorSeconds() - cpuStart;
                a_state.counters["relay_core"] =
                    cpu / std::chrono::duration<double>(kMeasured).count();
                for (std::thread& thread : threads) {
                    thread.join();
                }
            }
            for (auto& generator : generators) {
                generator->Merge();
            }
            const double seconds = std::chrono::duration<double>(kWarmUp + kMeasured).count() + 0.5;
            a_state.counters["clients"] = totals.joined.load();
            a_state.counters["rooms"] = static_cast<double>(totals.rooms.size());
            a_state.counters["failed"] = totals.failed.load();
            a_state.counters["sent_per_s"] = static_cast<double>(totals.sent.load()) / seconds;
            // Both counters include the warm-up, so the difference is the events still without an
            // echo after the settling time.
            a_state.counters["lost"] =
                static_cast<double>(totals.sent.load() - totals.echoed.load());
            a_state.counters["partner_per_s"] =
                static_cast<double>(totals.fromPartner.load()) / seconds;
            a_state.counters["rtt_p50_ms"] = Percentile(totals.roundTrips, 0.50);
            a_state.counters["rtt_p99_ms"] = Percentile(totals.roundTrips, 0.99);
            a_state.counters["rtt_max_ms"] = Percentile(totals.roundTrips, 1.0);
            // Closes the ENet hosts while the relay still runs and before ENet is shut down below.
            generators.clear();
        }
        enet_deinitialize();
    }
}

// One iteration is a whole run of set-up and load, so it is not repeated. Real time is used
// because the benchmark's own thread mostly sleeps, and its processor time would say little.
BENCHMARK(BM_RelayLoad)
    ->Args({64, 5})
    ->Args({64, 200})
    ->Args({2000, 5})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
