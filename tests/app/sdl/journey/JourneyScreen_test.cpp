// A person's journey in the real window, as the game runs it: StartGame over the packaged
// resources and a fresh data folder on a manual clock, then only pointer events pushed into
// SDL's queue, leg after leg in one process (JourneyLegs.h). Each step keeps its screenshot
// ("<prefix>_<n>_<step>.png") and checks it for that step's pieces and the database files for
// what the step wrote. Exits 0 when every check holds, 1 when one fails, 77 (skipped) when
// there is no display.
//
// Usage: test_journey_screen SCREENSHOT_PREFIX
// JOURNEY_LEGS=name,name... runs only those legs after the start (to work on one leg).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "JourneyLegs.h"

namespace {

struct Leg {
    const char* name;
    bool (*run)(journey::JourneyWindow&);
};

// The journey's legs after the start, in their order.
constexpr Leg kLegs[] = {
    {"deckbuild", &journey::DeckBuildLeg},
    {"crafting", &journey::CraftingLeg},
    {"deckeditor", &journey::DeckEditorLeg},
    {"research", &journey::ResearchLeg},
    {"story", &journey::StoryLeg},
    {"hotseat", &journey::HotseatLeg},
    {"network", &journey::NetworkLeg},
    {"restart", &journey::RestartLeg},
};

bool Chosen(const char* a_name) {
    const char* chosen = std::getenv("JOURNEY_LEGS");
    if (chosen == nullptr || *chosen == '\0') {
        return true;
    }
    const std::string list = std::string(",") + chosen + ",";
    return list.find(std::string(",") + a_name + ",") != std::string::npos;
}

int Run(const std::string& a_prefix) {
    journey::JourneyWindow window(a_prefix);
    if (!window.Opened()) {
        std::printf("SKIP: %s\n", window.OpenError().c_str());
        return screenchecks::kSkipped;
    }
    if (!journey::StartLeg(window)) {
        return 0;
    }
    for (const Leg& leg : kLegs) {
        if (!Chosen(leg.name)) {
            continue;
        }
        std::printf("-- %s\n", leg.name);
        if (!leg.run(window)) {
            screenchecks::Check(false, std::string(leg.name) + ": the leg ends in the room");
            break;
        }
    }
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
