// headquarters_run: a scripted visit of the Council's headquarters over the game's own
// services, for the tests that kill it (SIGKILL) at any moment and restart it. It places the
// player's databases as the game does (under the data folder's lock), builds the state through
// a BaseResourceController in a scene of its own, and then runs operations chosen by a seeded
// generator: collecting the income, buying Rad, starting, finishing at once and cancelling deck
// and research builds, buying a copy of a deck, and moving its clock on so builds complete on
// the progress controller's ticks.
//
//   headquarters_run JOURNAL SEED OPERATIONS
//
// The data and resources folders are the game's ($VANDREL_DATA_DIR, $VANDREL_RESOURCES_DIR).
// The clock is a manual one: the journal's start time plus every step of time it records, so a
// restarted run goes on at the time the last one reached. Each line of the journal is one
// write(2), so a kill never tears one:
//   "B <n> <kind> <id> <rad>"  operation n is about to run; its Rad change as the game charges
//   "E <n>"                    operation n returned as expected
//   "R <n>"                    operation n was refused (a fault: the run ends with 3)
//   "T <seconds>"              the clock moves on by the seconds
//   "C <kind> <id>"            a build was seen completing on a tick
// Kinds: collect, buy, deck-start, deck-finish (the running build), deck-copy (a copy of a
// deck that is not building), deck-cancel, research-start, research-finish, research-cancel.
// Ends with 0 after the operations, 1 when the state cannot be built, 2 on wrong arguments.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/unit/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/iapsytem/Keys.h"
#include "headquarters/researchsystem/Research.h"
#include "mechanics/StartLibrary.h"
#include "platform/Clock.h"
#include "platform/DataFolderLock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace {

using kel::structure::Key;
using vandrel::base::BaseStateManager;

// The journal's clock starts here (ticks of a fixed local date-time).
constexpr std::int64_t kStartTicks = 638'000'000'000'000'000;
// A deck build as the deck overview offers it.
constexpr std::int32_t kDeckCost = 45;
constexpr auto kDeckDuration = std::chrono::seconds(45);
constexpr std::int32_t kDeckFinishCost = 10 * kDeckCost;
constexpr int kFramesPerTick = 61;  // the progress controller ticks every 1.0 s of frame time
constexpr int kFrameCap = 600;

// The Council's two starter decks of the player's configuration database.
const std::vector<Key>& Decks() {
    static const std::vector<Key> decks{Key("Deck.1", 1), Key("Deck.2", 2)};
    return decks;
}

class Journal {
public:
    explicit Journal(const char* a_path)
        : m_fd(open(a_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {}
    ~Journal() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    [[nodiscard]] bool Open() const { return m_fd >= 0; }
    // One line in one write.
    void Line(const std::string& a_line) const {
        const std::string text = a_line + "\n";
        if (write(m_fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::fprintf(stderr, "headquarters_run: the journal cannot be written\n");
            std::_Exit(4);
        }
    }

private:
    int m_fd;
};

// The clock the journal has reached, and the number of the next operation.
struct Reached {
    double seconds = 0;
    long nextOperation = 0;
};

Reached ReadJournal(const char* a_path) {
    Reached reached;
    std::ifstream in(a_path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "T") {
            double seconds = 0;
            fields >> seconds;
            reached.seconds += seconds;
        } else if (kind == "B") {
            long number = 0;
            fields >> number;
            reached.nextOperation = number + 1;
        }
    }
    return reached;
}

class Run {
public:
    Run(const char* a_journal, std::uint32_t a_seed)
        : m_journal(a_journal), m_random(a_seed) {}

    int Main(const char* a_journalPath, long a_operations) {
        if (!m_journal.Open()) {
            std::fprintf(stderr, "headquarters_run: cannot open %s\n", a_journalPath);
            return 2;
        }
        const Reached reached = ReadJournal(a_journalPath);
        m_clock.Set(kStartTicks);
        m_clock.AdvanceSeconds(reached.seconds);
        m_next = reached.nextOperation;
        (void)platform::SetClock(&m_clock);
        const int result = play(a_operations);
        (void)platform::SetClock(nullptr);
        return result;
    }

private:
    int play(long a_operations) {
        kel::StartLibrary();
        platform::Engine engine;
        m_engine = &engine;
        placeDatabases();
        (void)engine.Scenes().Register("Headquarters", [](platform::Scene&) {});
        const auto load = engine.Scenes().LoadSceneAsync("Headquarters", platform::LoadSceneMode::Additive);
        for (int frame = 0; frame < kFrameCap && !load->IsDone(); ++frame) {
            engine.Step();
        }
        platform::Scene* scene = engine.Scenes().FindScene("Headquarters");
        if (scene == nullptr) {
            std::fprintf(stderr, "headquarters_run: the scene did not load\n");
            return 1;
        }
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
            vandrel::unit::Keys::Faction().Faction, vandrel::unit::Keys::Faction().Council);
        auto* controller = scene->CreateObject("BaseResourceController")
                               ->AddBehavior<vandrel::base::BaseResourceController>();
        (void)controller->LoadProgressSystem();
        const vandrel::base::BaseStateManagerPtr state = controller->BaseStateManager();
        if (state == nullptr) {
            std::fprintf(stderr, "headquarters_run: no headquarters state\n");
            return 1;
        }
        frames(kFramesPerTick);  // the research's pictures load
        for (long i = 0; i < a_operations; ++i) {
            if (!step(*state)) {
                return 3;
            }
        }
        return 0;
    }

    // As the game does at its start: the player's databases under the data folder's lock.
    static void placeDatabases() {
        const platform::DataFolderLock lock;
        std::string path;
        for (const char* database : {"DB/UserConfiguration.db", "DB/CouncilUserBase.db"}) {
            (void)kel::basic::filemanagement::FileHelper::TryFileWritablePath(database, false, path);
        }
    }

    void frames(int a_count) {
        for (int i = 0; i < a_count; ++i) {
            m_engine->Step();
        }
    }

    // Runs one operation chosen among those the state allows; false after a refusal.
    bool step(BaseStateManager& a_state) {
        const std::int32_t rad = a_state.RadManager()->Rad();
        auto& decks = *a_state.DeckStockManager();
        auto& research = *a_state.ResearchProgressManager();
        switch (m_random() % 10) {
        case 0:
            if (a_state.RadGenerate().Progress() != nullptr &&
                a_state.RadGenerate().Progress()->Completed()) {
                return journaled("collect", "RadGain", 5, [&] { return a_state.CollectRad(); });
            }
            return advance(a_state, 31);
        case 1:
            if (rad > 100'000) {
                return advance(a_state, 1);
            }
            return buy(a_state);
        case 2:
        case 3: {
            if (decks.IsProgressing() || rad < kDeckCost) {
                return advance(a_state, 10);
            }
            const Key& deck = Decks()[m_random() % Decks().size()];
            return operation("deck-start", deck, -kDeckCost, [&] {
                return a_state.StartBuild(decks, deck, kDeckDuration, kDeckCost) != nullptr;
            });
        }
        case 4: {
            if (rad < kDeckFinishCost) {
                return advance(a_state, 1);
            }
            if (decks.IsProgressing()) {
                const Key deck = decks.CurrentProgress()->Id();
                return operation("deck-finish", deck, -kDeckFinishCost, [&] {
                    return a_state.InstantFinish(decks, deck, kDeckFinishCost);
                });
            }
            const Key& deck = Decks()[m_random() % Decks().size()];
            return operation("deck-copy", deck, -kDeckFinishCost, [&] {
                return a_state.InstantFinish(decks, deck, kDeckFinishCost);
            });
        }
        case 5:
            if (!decks.IsProgressing()) {
                return advance(a_state, 1);
            }
            return operation("deck-cancel", decks.CurrentProgress()->Id(), 0, [&] {
                decks.CancelCurrentProgress();
                return !decks.IsProgressing();
            });
        case 6:
        case 7: {
            if (research.IsProgressing()) {
                return endResearch(a_state);
            }
            for (const auto& available : a_state.ResearchManager()->AvailableResearches()->Values()) {
                if (available->RadBuildCost() > rad) {
                    continue;
                }
                return operation("research-start", available->Id(), -available->RadBuildCost(), [&] {
                    return a_state.StartBuild(research, available->Id(), available->BuildDuration(),
                                              available->RadBuildCost()) != nullptr;
                });
            }
            return advance(a_state, 1);
        }
        case 8:
            if (!research.IsProgressing()) {
                return advance(a_state, 1);
            }
            return endResearch(a_state);
        default:
            return advance(a_state, static_cast<double>(1 + m_random() % 60));
        }
    }

    bool buy(BaseStateManager& a_state) {
        return journaled("buy", "Rad500", 500, [&] {
            return a_state.RadStoreIAP().Buy(vandrel::iapsytem::Keys::Rad().Rad500)->State() ==
                   kel::basic::Keys::CompleteableState().Succeeded;
        });
    }

    // Finishes the running research at once, or buys Rad first when it is short, or cancels it.
    bool endResearch(BaseStateManager& a_state) {
        auto& research = *a_state.ResearchProgressManager();
        const Key id = research.CurrentProgress()->Id();
        std::int32_t cost = -1;
        for (const auto& available : a_state.ResearchManager()->AvailableResearches()->Values()) {
            if (available->Id() == id) {
                cost = available->RadBuyCost();
            }
        }
        if (m_random() % 3 == 0 || cost < 0) {
            return operation("research-cancel", id, 0, [&] {
                research.CancelCurrentProgress();
                return !research.IsProgressing();
            });
        }
        if (cost > a_state.RadManager()->Rad()) {
            return buy(a_state);  // the finish may come next
        }
        return operation("research-finish", id, -cost,
                         [&] { return a_state.InstantFinish(research, id, cost); });
    }

    // Journals the operation, runs it and journals how it returned.
    template <class Body>
    bool operation(const char* a_kind, const Key& a_id, std::int32_t a_rad, Body&& a_body) {
        return journaled(a_kind, std::to_string(a_id.Hash()), a_rad, std::forward<Body>(a_body));
    }
    template <class Body>
    bool journaled(const char* a_kind, const std::string& a_id, std::int32_t a_rad, Body&& a_body) {
        const long number = m_next++;
        m_journal.Line("B " + std::to_string(number) + " " + a_kind + " " + a_id + " " +
                       std::to_string(a_rad));
        const bool done = a_body();
        m_journal.Line((done ? "E " : "R ") + std::to_string(number));
        if (!done) {
            std::fprintf(stderr, "headquarters_run: %s %s was refused\n", a_kind, a_id.c_str());
        }
        return done;
    }

    // Moves the clock on and lets the progress controller tick; journals what completed.
    bool advance(BaseStateManager& a_state, double a_seconds) {
        auto& decks = *a_state.DeckStockManager();
        auto& research = *a_state.ResearchProgressManager();
        const Key deck = decks.IsProgressing() ? decks.CurrentProgress()->Id() : Key::Null();
        const Key researched = research.IsProgressing() ? research.CurrentProgress()->Id() : Key::Null();
        std::ostringstream seconds;
        seconds << a_seconds;
        m_journal.Line("T " + seconds.str());
        m_clock.AdvanceSeconds(a_seconds);
        frames(kFramesPerTick);
        if (deck != Key::Null() && !decks.IsProgressing()) {
            m_journal.Line("C deck " + std::to_string(deck.Hash()));
        }
        if (researched != Key::Null() && !research.IsProgressing()) {
            m_journal.Line("C research " + std::to_string(researched.Hash()));
        }
        return true;
    }

    Journal m_journal;
    std::mt19937 m_random;
    platform::ManualClock m_clock;
    platform::Engine* m_engine = nullptr;
    long m_next = 0;
};

}  // namespace

int main(int a_argc, char** a_argv) {
    if (a_argc != 4) {
        std::fprintf(stderr, "usage: headquarters_run JOURNAL SEED OPERATIONS\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(a_argv[2], nullptr, 10));
    const long operations = std::strtol(a_argv[3], nullptr, 10);
    Run run(a_argv[1], seed);
    return run.Main(a_argv[1], operations);
}
