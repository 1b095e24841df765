// Steps 9 and 10 of the journey: the research terminal, reached in the laboratory, opens the
// research screen with its tabs; a research started by clicks is charged and written, one is
// cancelled (the Rad lost), one completes on the clock (it leaves the list, its successor
// enters); two are finished at once at ten times their cost, the one the balance cannot pay
// through the insufficient-Rad dialog, the Rad shop and a purchase that is written at once;
// back returns to the room, and a swipe to the bridge.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "JourneyLegs.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/controls/TabControl.h"

namespace journey {

namespace {

using kel::structure::Key;
using vandrel::researchsystem::ResearchOverviewWindow;

constexpr Color kResearchWindow{0.08F, 0.10F, 0.14F, 1.0F};
constexpr Color kTab{0.22F, 0.40F, 0.62F, 1.0F};
constexpr Color kResearchEntry{0.18F, 0.22F, 0.30F, 1.0F};
constexpr Color kBuildFrame{0.14F, 0.18F, 0.26F, 1.0F};
constexpr Color kBuild{0.16F, 0.62F, 0.30F, 1.0F};
constexpr Color kCancel{0.70F, 0.22F, 0.20F, 1.0F};
constexpr Color kShopWindow{0.10F, 0.12F, 0.18F, 1.0F};
constexpr Color kDialogApply{0.20F, 0.60F, 0.30F, 1.0F};

const Key kLogistics("Council.Research.Logistics");
const Key kFoundries("Council.Research.Foundries");
const Key kAqueducts("Council.Research.Aqueducts");
const Key kFormations("Council.Research.Legion.Formations");
const Key kTestudo("Council.Research.Legion.Testudo");

bool Near(const SDL_Color& a_seen, Color a_color) {
    const auto near = [](Uint8 a_value, float a_wanted) {
        return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
    };
    return near(a_seen.r, a_color.r) && near(a_seen.g, a_color.g) && near(a_seen.b, a_color.b);
}

// A click in the middle of the shown view of the model; false when no view shows it.
bool ClickView(JourneyWindow& a_journey, const kel::mvc::KComponentPtr& a_model) {
    for (auto* view : a_journey.Engine().FindObjectsOfType<kel::mvc::engine::KComponentKBehavior>()) {
        if (a_model != nullptr && view->KComponent() == a_model &&
            view->Object().ActiveInHierarchy()) {
            const platform::Vector2 middle = Middle(view->Object());
            a_journey.Click(middle.x, middle.y);
            return true;
        }
    }
    return false;
}

bool IsTab(const SDL_Color& a_color) { return Near(a_color, kTab); }

std::string Top() { return kel::scene::SceneRequests::TopId().FullPath(); }

std::string Hash(const Key& a_key) { return std::to_string(a_key.Hash()); }

std::int64_t StoredCompleted(const JourneyWindow& a_journey, const Key& a_research) {
    return a_journey.Scalar("SELECT COUNT(*) FROM ResearchCompleted WHERE ResearchKey = " +
                            Hash(a_research));
}
std::int64_t StoredResearchBuilds(const JourneyWindow& a_journey) {
    return a_journey.Scalar("SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " +
                            Hash(Key("Research")));
}

// The ids the research list shows, in its order.
std::vector<Key> Listed(const ResearchOverviewWindow& a_window) {
    std::vector<Key> ids;
    for (const auto& item : a_window.ResearchList()->Items()) {
        ids.push_back(item->Id());
    }
    return ids;
}
std::string Names(const std::vector<Key>& a_ids) {
    std::string names;
    for (const Key& id : a_ids) {
        names += (names.empty() ? "" : ", ") + id.FullPath();
    }
    return names;
}

vandrel::researchsystem::ResearchListEntry* Entry(const ResearchOverviewWindow& a_window,
                                                 const Key& a_id) {
    if (a_window.Entries() == nullptr) {
        return nullptr;
    }
    for (const auto& item : a_window.Entries()->Values()) {
        if (item->Id() == a_id) {
            return dynamic_cast<vandrel::researchsystem::ResearchListEntry*>(item.get());
        }
    }
    return nullptr;
}

// The tab bar shows the chosen tab alone; a click on it brings the others back, a click on
// one of them chooses it. Whether the tab of the id is selected after the clicks.
bool ClickTab(JourneyWindow& a_journey, const ResearchOverviewWindow& a_window, const Key& a_tab) {
    const auto& control = *a_window.TabListControl();
    const auto selected = [&control, &a_tab] {
        return control.SelectedTabControl() != nullptr && control.SelectedTabControl()->Id() == a_tab;
    };
    if (selected()) {
        return true;
    }
    const auto& reopen = control.ActiveTabControl()->SelectButton();
    if (reopen->ObjectEnabled()) {
        Check(ClickView(a_journey, reopen), "the chosen tab is shown");
        a_journey.Host().Run(3);
    }
    for (const auto& tab : control.TabList()->Items()) {
        if (tab->Id() == a_tab) {
            Check(ClickView(a_journey, tab), a_tab.FullPath() + ": its tab is shown");
            a_journey.Host().Run(3);
        }
    }
    return selected();
}

// Short of Rad, a click on the asking button (the finish dialog's apply, a row's build) opens
// the insufficient-Rad dialog and takes nothing; its apply opens the Rad shop. The shop's
// entry, null when it did not open.
vandrel::iapsytem::RadBuyWindowSceneEntry* OpenShop(JourneyWindow& a_journey,
                                                    const ResearchOverviewWindow& a_window,
                                                    const kel::ui::ButtonPtr& a_asking,
                                                    const std::string& a_name, bool a_shots) {
    const std::int64_t rad = a_journey.StoredRad();
    const auto& insufficient = a_window.InsufficientRadDialog();
    Check(ClickView(a_journey, a_asking), a_name + ": the button asking for Rad is shown");
    Check(insufficient->ObjectEnabled() && a_journey.StoredRad() == rad,
          a_name + ": short of Rad, the insufficient dialog opens and nothing is taken");
    if (const std::string path = a_shots ? a_journey.Shot("insufficient") : ""; !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({160, 320, 420, 50}, Bright) > 200 &&
                  shot.Is(430, 180, kDialogApply),
              "the insufficient dialog is drawn with its message and apply button");
    }
    Check(ClickView(a_journey, insufficient->ApplyButton()),
          "the insufficient dialog's apply is shown");
    Check(a_journey.RunUntilTop(Key("RadBuyWindow"), 180),
          "the insufficient dialog opens the Rad shop: " + Top());
    auto* shop = a_journey.Engine().FindObjectOfType<vandrel::iapsytem::RadBuyWindowSceneEntry>();
    const bool shown = shop != nullptr && shop->RadBuyWindow() != nullptr &&
                       a_journey.RunUntil([&] { return shop->RadBuyWindow()->ObjectEnabled(); }, 60);
    Check(shown, "the Rad shop shows its window");
    if (!shown) {
        return nullptr;
    }
    a_journey.Host().Run(3);
    if (const std::string path = a_shots ? a_journey.Shot("shop") : ""; !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(105, 155, kShopWindow), "the Rad shop is drawn");
        Check(shot.Loaded() && shot.Count({120, 320, 540, 50}, Bright) > 90,
              "the offers' Rad are written");
    }
    return shop;
}

// The window's build button, then the row's: the research starts, charged and written. Short
// of its cost, the start goes through the shop first.
bool StartByClicks(JourneyWindow& a_journey, const ResearchOverviewWindow& a_window,
                   const Key& a_research) {
    auto* entry = Entry(a_window, a_research);
    if (entry == nullptr) {
        Check(false, a_research.FullPath() + " has a row");
        return false;
    }
    std::int64_t rad = a_journey.StoredRad();
    const std::int32_t cost = entry->Research()->RadBuildCost();
    const std::string name = a_research.FullPath();
    if (rad < cost) {
        // Too little for the start: the shop first (the start is not taken up again).
        Check(ClickView(a_journey, a_window.BuildButton()), "the window's build button is shown");
        if (auto* shop = OpenShop(a_journey, a_window, entry->BuildButton(), name, false)) {
            Check(ClickView(a_journey, shop->RadBuyWindow()->Rad500BuyControl()->Button()),
                  "the 500 RAD offer's button is shown");
            Check(a_journey.RunUntilTop(Key("ResearchOverview"), 60),
                  "the shop hides over the research screen: " + Top());
        }
        Check(a_journey.StoredRad() == rad + 500, name + ": 500 Rad bought to start it");
        Check(!a_window.ResearchBuildingFrame()->ObjectEnabled(), name + ": nothing started yet");
        rad = a_journey.StoredRad();
    }
    if (a_window.BuildButton()->ObjectEnabled()) {
        Check(ClickView(a_journey, a_window.BuildButton()), "the window's build button is shown");
    }
    Check(ClickView(a_journey, entry->BuildButton()), name + ": the row's build button is shown");
    const bool started = a_window.ResearchBuildingFrame()->ObjectEnabled();
    Check(started, a_research.FullPath() + ": the build runs in the building frame");
    Check(a_journey.StoredRad() == rad - cost,
          a_research.FullPath() + ": the start charges " + std::to_string(cost) +
              " Rad, written: " + std::to_string(a_journey.StoredRad()));
    Check(StoredResearchBuilds(a_journey) == 1, a_research.FullPath() + ": its build is written");
    const std::string timeLeft = a_window.ResearchBuildingFrame()->TimeLeftLabel()->Text();
    Check(timeLeft == vandrel::ui::ProgressBuildingFrame::TimeLeftText(
                          entry->Research()->BuildDuration()),
          a_research.FullPath() + ": the frame shows the whole build time left: " + timeLeft);
    return started;
}

// After a completion: the research is written completed, no build is left, the list shows
// the expected ones.
void CheckCompleted(JourneyWindow& a_journey, const ResearchOverviewWindow& a_window,
                    const Key& a_research, const std::vector<Key>& a_listed) {
    Check(StoredCompleted(a_journey, a_research) == 1,
          a_research.FullPath() + " is written completed once");
    Check(StoredResearchBuilds(a_journey) == 0, "no research build is left in the file");
    Check(!a_window.ResearchBuildingFrame()->ObjectEnabled(), "the building frame hides");
    Check(a_journey.RunUntil([&] { return Listed(a_window) == a_listed; }, 120),
          "the completed research goes, its successors come: " + Names(Listed(a_window)));
}

// The row of the research is drawn first, with its build offer; the building frame is not.
void CheckListShot(JourneyWindow& a_journey, const std::string& a_step) {
    if (const std::string path = a_journey.Shot(a_step); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(300, 300, kResearchWindow) && shot.Is(14, 460, kResearchEntry),
              a_step + ": the window with its first row is drawn");
        Check(shot.Loaded() && !shot.Is(600, 460, kBuildFrame),
              a_step + ": no building frame is drawn");
    }
}

// The finish of the running research at once, by clicks: the building frame's finish button
// and the finish dialog's apply. With the balance short of the ten times cost the apply opens
// the insufficient-Rad dialog, whose cancel closes it; asked again, it leads to the Rad shop
// (OpenShop): the first visit is left by the top bar's back button, which returns to the
// research screen with nothing bought; the second buys the 1500 RAD offer,
// written at once, the finish dialog comes back and its apply finishes.
enum class Finish { Paid, Bought, Lost };
Finish FinishByClicks(JourneyWindow& a_journey, const ResearchOverviewWindow& a_window,
                    const Key& a_research) {
    const auto& frame = a_window.ResearchBuildingFrame();
    const auto& finish = a_window.FinishDialog();
    const std::string name = a_research.FullPath();
    Check(ClickView(a_journey, frame->FinishButton()), name + ": the finish button is shown");
    Check(finish->ObjectEnabled(), name + ": the finish dialog opens");
    const std::int32_t cost = Entry(a_window, a_research)->Research()->RadBuyCost();
    Check(finish->NeededRad() == 10 * Entry(a_window, a_research)->Research()->RadBuildCost(),
          name + ": the finish costs ten times the build: " + std::to_string(finish->NeededRad()));
    std::int64_t rad = a_journey.StoredRad();
    const bool shortOfRad = rad < cost;
    if (shortOfRad) {
        const auto& insufficient = a_window.InsufficientRadDialog();
        Check(ClickView(a_journey, finish->ApplyButton()), name + ": the finish's apply is shown");
        Check(ClickView(a_journey, insufficient->RevertButton()),
              "the insufficient dialog's cancel is shown");
        Check(!insufficient->ObjectEnabled() && !finish->ObjectEnabled() &&
                  Top() == "ResearchOverview" && a_journey.StoredRad() == rad &&
                  frame->ObjectEnabled(),
              "its cancel closes it, nothing bought, the build running");
        Check(ClickView(a_journey, frame->FinishButton()), name + ": the finish button is shown");
        if (OpenShop(a_journey, a_window, finish->ApplyButton(), name, true) != nullptr) {
            a_journey.Click(40, 570);
            if (!a_journey.RunUntilTop(Key("ResearchOverview"), 60)) {
                Check(false, "back from the shop returns to the research screen: " + Top());
                return Finish::Lost;
            }
            Check(a_journey.Room() != nullptr && a_journey.StoredRad() == rad &&
                      frame->ObjectEnabled() && !finish->ObjectEnabled(),
                  "back from the shop keeps the headquarters and the build, buys nothing");
            Check(ClickView(a_journey, frame->FinishButton()),
                  name + ": the finish button is shown again");
        }
        auto* shop = OpenShop(a_journey, a_window, finish->ApplyButton(), name, false);
        if (shop == nullptr) {
            return Finish::Lost;
        }
        Check(ClickView(a_journey, shop->RadBuyWindow()->Rad1500BuyControl()->Button()),
              "the 1500 RAD offer's button is shown");
        Check(a_journey.StoredRad() == rad + 1500,
              "the purchase adds 1500 Rad at once, written: " + std::to_string(a_journey.StoredRad()));
        rad = a_journey.StoredRad();
        Check(a_journey.RunUntilTop(Key("ResearchOverview"), 60),
              "the shop hides over the research screen: " + Top());
        Check(finish->ObjectEnabled(), name + ": the finish dialog is offered again");
        if (const std::string path = a_journey.Shot("bought"); !path.empty()) {
            const Screenshot shot(path);
            Check(shot.Loaded() && !shot.Is(105, 155, kShopWindow) &&
                      shot.Is(50, 300, kResearchWindow) &&
                      shot.Count({160, 320, 420, 50}, Bright) > 200,
                  "the research screen shows again with the finish dialog");
            Check(shot.Loaded() && shot.Count({550, 570, 110, 26}, Bright) > 10,
                  "the top bar shows the balance");
        }
        if (auto* room = a_journey.Room()) {
            const std::string shown = room->Controller()->BaseUI()->RadViewFrame()->RadLabel()->Text();
            Check(shown == std::to_string(rad), "the top bar's balance is the bought one: " + shown);
        }
    }
    Check(ClickView(a_journey, finish->ApplyButton()), name + ": the finish's apply is shown");
    Check(a_journey.StoredRad() == rad - cost,
          name + ": the finish charges " + std::to_string(cost) +
              " Rad, written: " + std::to_string(a_journey.StoredRad()));
    a_journey.Host().Run(10);
    return shortOfRad ? Finish::Bought : Finish::Paid;
}

}  // namespace

bool ResearchLeg(JourneyWindow& a_journey) {
    // Step 10 needs a balance the finishes outrun: below 1378 Rad on entry.
    const std::int64_t entered = a_journey.StoredRad();
    // 9. The research terminal, in the laboratory.
    Check(a_journey.SwipeTo(Key("Lab")), "swipes show the laboratory");
    a_journey.Click(400, 360);
    vandrel::researchsystem::ResearchOverviewSceneEntry* research = nullptr;
    Check(a_journey.RunUntil([&] {
              research =
                  a_journey.Engine()
                      .FindObjectOfType<vandrel::researchsystem::ResearchOverviewSceneEntry>();
              return research != nullptr && research->Window() != nullptr &&
                     research->Window()->ObjectEnabled() && Top() == "ResearchOverview";
          }),
          "a click on the research terminal's marker opens the research screen");
    if (research == nullptr || research->Window() == nullptr) {
        return false;
    }
    const ResearchOverviewWindow& window = *research->Window();
    // The research enters the list once its pictures have loaded.
    Check(a_journey.RunUntil([&] { return !Listed(window).empty(); }, 180),
          "the research is listed");
    std::vector<std::string> tabs;
    for (const auto& tab : window.TabListControl()->TabList()->Items()) {
        tabs.push_back(tab->Id().FullPath());
    }
    Check(tabs == std::vector<std::string>{"Technology", "Council.Gladius", "Council.Onager",
                                           "Council.Scorpion", "Council.Legion"},
          "a tab for the technology and one per unit type");
    Check(Listed(window) == std::vector<Key>{kLogistics},
          "the technology tab lists its root research: " + Names(Listed(window)));
    if (const std::string path = a_journey.Shot("research"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(300, 300, kResearchWindow), "the research window is drawn");
        Check(shot.Loaded() && shot.Count({10, 480, 780, 50}, IsTab) > 200 * 40 &&
                  shot.Count({240, 480, 550, 50}, IsTab) == 0,
              "the chosen tab alone is drawn below the top bar");
        Check(shot.Loaded() && shot.Is(14, 460, kResearchEntry), "the research's row is drawn");
        Check(shot.Loaded() && shot.Count({160, 432, 280, 30}, Bright) > 30,
              "the research's name is written");
        Check(shot.Loaded() && shot.Is(605, 45, kBuild), "the window's build button is drawn");
    }

    // The row's detail button tells about the research; the dialog's button closes it. The
    // window's build button puts the rows into build mode, its back button leaves it.
    if (auto* logistics = Entry(window, kLogistics)) {
        const auto& detail = window.DetailDialog();
        Check(ClickView(a_journey, logistics->DetailButton()), "the row's detail button is shown");
        Check(detail->ObjectEnabled() && detail->HeaderTitle()->Text() == "Logistics" &&
                  detail->Message()->Text() == "Supply lines that reach the front.",
              "the detail dialog names the research and tells about it");
        if (const std::string path = a_journey.Shot("research_detail"); !path.empty()) {
            const Screenshot shot(path);
            Check(shot.Loaded() && shot.Count({160, 320, 420, 50}, Bright) > 100,
                  "the detail dialog's text is drawn");
        }
        Check(ClickView(a_journey, detail->ApplyButton()), "the detail dialog's button is shown");
        Check(!detail->ObjectEnabled(), "the detail dialog closes");
        Check(ClickView(a_journey, window.BuildButton()), "the window's build button is shown");
        Check(window.BuildModeOn() && logistics->BuildButton()->ObjectEnabled() &&
                  !logistics->DetailButton()->ObjectEnabled(),
              "build mode offers the rows' builds in place of their details");
        Check(ClickView(a_journey, window.CancelBuildButton()),
              "the window's back button is shown in build mode");
        Check(!window.BuildModeOn() && !logistics->BuildButton()->ObjectEnabled() &&
                  logistics->DetailButton()->ObjectEnabled() && window.BuildButton()->ObjectEnabled(),
              "back leaves build mode");
    }

    // A click on the chosen tab shows the other four.
    Check(ClickView(a_journey, window.TabListControl()->ActiveTabControl()->SelectButton()),
          "the chosen tab is shown");
    a_journey.Host().Run(3);
    if (const std::string path = a_journey.Shot("research_tabs"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({10, 480, 780, 50}, IsTab) > 4 * 130 * 40,
              "the other four tabs are drawn below the top bar");
    }

    // A research of a unit type's tab: started, then cancelled with the Rad lost.
    Check(ClickTab(a_journey, window, Key("Council.Legion")), "a click selects the Legion's tab");
    Check(Listed(window) == std::vector<Key>{kFormations},
          "the Legion's tab lists its root research: " + Names(Listed(window)));
    const auto& frame = window.ResearchBuildingFrame();
    std::int64_t rad = a_journey.StoredRad();
    if (StartByClicks(a_journey, window, kFormations)) {
        rad = a_journey.StoredRad();
        if (const std::string path = a_journey.Shot("research_building"); !path.empty()) {
            const Screenshot shot(path);
            Check(shot.Loaded() && shot.Is(600, 460, kBuildFrame) && shot.Is(610, 200, kBuild) &&
                      shot.Is(610, 150, kCancel),
                  "the building frame is drawn with its finish and cancel buttons");
            Check(shot.Loaded() && !shot.Is(14, 460, kResearchEntry),
                  "the research being built leaves the list");
        }
        Check(ClickView(a_journey, frame->CancelButton()), "the cancel button is shown");
        Check(frame->CancelDialog()->ObjectEnabled(), "the cancel asks first");
        Check(ClickView(a_journey, frame->CancelDialog()->ApplyButton()),
              "the cancel dialog's apply is shown");
        Check(!frame->ObjectEnabled(), "the cancelled build's frame hides");
        Check(a_journey.StoredRad() == rad, "the cancel gives no Rad back, written: " +
                                                std::to_string(a_journey.StoredRad()));
        Check(StoredResearchBuilds(a_journey) == 0 && StoredCompleted(a_journey, kFormations) == 0,
              "the cancelled build leaves no build and no completion in the file");
        Check(Listed(window) == std::vector<Key>{kFormations},
              "the cancelled research is offered again");
        CheckListShot(a_journey, "research_cancelled");
    }

    // Started again, it completes on the clock: it goes, its successor comes.
    if (StartByClicks(a_journey, window, kFormations)) {
        a_journey.Clock().AdvanceSeconds(3);
        Check(a_journey.RunUntil([&] { return !frame->ObjectEnabled(); }, 180),
              "the research completes on the clock");
        CheckCompleted(a_journey, window, kFormations, {kTestudo});
        CheckListShot(a_journey, "research_completed");
    }

    // 9 and 10. Two research of the technology tab finished at once at ten times the cost;
    // whichever the balance cannot pay goes through the shop.
    Check(ClickTab(a_journey, window, Key("Technology")), "a click selects the technology tab");
    int bought = 0;
    int paid = 0;
    for (const auto& [finished, successors] :
         {std::pair{kLogistics, std::vector<Key>{kFoundries}},
          std::pair{kFoundries, std::vector<Key>{kAqueducts}}}) {
        if (!StartByClicks(a_journey, window, finished)) {
            continue;
        }
        const Finish how = FinishByClicks(a_journey, window, finished);
        if (how == Finish::Lost) {
            return false;
        }
        (how == Finish::Bought ? bought : paid) += 1;
        CheckCompleted(a_journey, window, finished, successors);
    }
    Check(bought >= 1, "a finish short of Rad went through the shop (the leg began with " +
                           std::to_string(entered) + " Rad)");
    Check(paid >= 1, "a finish the balance paid went through at once");
    CheckListShot(a_journey, "research_finished");
    // A successor that needs research of two tabs waits for both.
    Check(ClickTab(a_journey, window, Key("Council.Gladius")), "a click selects the Gladius' tab");
    Check(Listed(window) == std::vector<Key>{Key("Council.Research.Gladius.Drill")},
          "the Gladius' second research waits for its first: " + Names(Listed(window)));
    Check(ClickTab(a_journey, window, Key("Technology")), "a click selects the technology tab");

    // Back to the room with a dialog open: it closes with the screen; the terminal opens the
    // screen again as it was left.
    if (auto* aqueducts = Entry(window, kAqueducts)) {
        Check(ClickView(a_journey, aqueducts->DetailButton()), "the row's detail button is shown");
    }
    a_journey.Click(40, 570);
    Check(a_journey.RunUntilTop(Key("BaseUI"), 60), "back returns to the room: " + Top());
    Check(!window.DetailDialog()->ObjectEnabled(), "the open dialog closes with the screen");
    if (const std::string path = a_journey.Shot("research_closed"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(200, 200, kLab) && shot.Is(400, 300, kLab),
              "the laboratory is drawn without the screen's dialog");
    }
    a_journey.Click(400, 360);
    Check(a_journey.RunUntil([&] { return Top() == "ResearchOverview" && window.ObjectEnabled(); }),
          "the research terminal opens the screen again");
    Check(Listed(window) == std::vector<Key>{kAqueducts} &&
              !window.ResearchBuildingFrame()->ObjectEnabled() &&
              window.BuildButton()->ObjectEnabled() && !window.DetailDialog()->ObjectEnabled(),
          "the screen shows what was left, without a dialog: " + Names(Listed(window)));
    a_journey.Click(40, 570);
    Check(a_journey.RunUntilTop(Key("BaseUI"), 60), "back returns to the room again: " + Top());
    Check(a_journey.SwipeTo(Key("Bridge")), "swipes show the bridge again");
    if (const std::string path = a_journey.Shot("research_back"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge) && shot.Is(548, 224, kMarker),
              "the room is drawn again");
    }
    return a_journey.AtBridge();
}

}  // namespace journey
