/*
 * Starts the real game on a manual clock over an emptied data folder and drives it through an SDL
 * window by pointer events, one frame at a time. Helpers find an object by name, by bound model or
 * by scene key, turn it into a screen point and click there. Results are read from the scene
 * objects or from the user base file on disk. The object must be built first and Opened() checked,
 * because the other steps use the host without a test. A failed step shows as a false or empty
 * return, in places also as a failed check.
 */
#include "JourneyWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "content/deck/engine/DeckKBehaviors.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "gameflow/StartGame.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/engine/BaseRoomKBehaviors.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/PackagedAudio.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/multiplayer/enet/EnetClient.h"
#include "support/QueryInt.h"
#include "ui/scene/SceneRequests.h"

namespace journey {

namespace {

// Local ticks of 28 December 2026, 10:00:00.
std::int64_t StartTicks() {
    using namespace std::chrono;
    // The tick count starts at 1 January of year 1, so the days are counted from there: 739977 of
    // them here. Ten hours add 36000 seconds before the sum is scaled to ticks.
    const auto days =
        (sys_days{year{2026} / December / 28} - sys_days{year{1} / January / 1}).count();
    return (days * 86400 + 10 * 3600) * platform::kTicksPerSecond;
}

}  // namespace

// m_data is built from m_prefix, not from the parameter, which has already been moved from; this
// relies on m_prefix being declared first.
JourneyWindow::JourneyWindow(std::string a_prefix)
    : m_prefix(std::move(a_prefix)), m_data(m_prefix + "_data"), m_clock(StartTicks()) {
    platform::ResetQuit();
    // Data left by an earlier run would change what the game loads and what the queries find, so
    // the folder is emptied before the game learns its path.
    std::filesystem::remove_all(m_data);
    std::filesystem::create_directories(m_data);
    platform::SetPersistentDataPath(m_data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    // The manual clock is in place before the library starts, so start-up already reads the fixed
    // time. The old clock is kept for the destructor.
    m_previousClock = platform::SetClock(&m_clock);
    kel::StartLibrary();

    platform::sdl::HostOptions options;
    options.title = "Vandrel";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    // A failed open leaves the host null and its reason in m_error; the constructor still
    // finishes, and the caller asks Opened().
    m_host = platform::sdl::SdlHost::Open(m_engine, options, m_error);
    if (m_host != nullptr) {
        // The game's clips, as the game's window registers them (played to no device here).
        platform::RegisterPackagedAudio(m_engine.Assets());
    }
}

JourneyWindow::~JourneyWindow() {
    if (m_host != nullptr) {
        CloseWindow(m_host);
    }
    // The platform was given a pointer to m_clock, which dies with this object, so the previous
    // clock goes back here, also when no window opened.
    platform::SetClock(m_previousClock);
}

bool JourneyWindow::RunUntilTop(const kel::structure::Key& a_scene, int a_limit) {
    return RunUntil([&a_scene] { return kel::scene::SceneRequests::TopId() == a_scene; }, a_limit);
}

std::string JourneyWindow::Shot(const std::string& a_step) {
    // The counter goes up before the write, so a failed shot still uses its number. With prefix
    // "out", the first step "room" gives "out_1_room.png".
    const std::string path = m_prefix + "_" + std::to_string(++m_shots) + "_" + a_step + ".png";
    const bool written = Shoot(*m_host, path);
    Check(written, a_step + ": the screenshot is written: " + m_host->ScreenshotError());
    return written ? path : std::string();
}

void JourneyWindow::Click(float a_x, float a_y) {
    screenchecks::Click(*m_host, a_x, a_y);
}

void JourneyWindow::Drag(float a_x, float a_y, float a_dx, float a_dy) {
    // The pointer first moves to the start without a button, so the press happens where the
    // pointer already is. Each event gets a frame of its own, so the game sees a moving pointer
    // and not one jump.
    PushMouse(SDL_MOUSEMOTION, a_x, a_y);
    m_host->Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, a_x, a_y);
    m_host->Run(1);
    // The last step has part 1.0 and lands on the release point. A drag from x 150 by 500 moves
    // through 200, 250 and so on to 650, where the button goes up.
    for (int step = 1; step <= 10; ++step) {
        const float part = static_cast<float>(step) / 10.0F;
        PushMouse(SDL_MOUSEMOTION, a_x + a_dx * part, a_y + a_dy * part);
        m_host->Run(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, a_x + a_dx, a_y + a_dy);
    m_host->Run(2);
}

bool JourneyWindow::ClickNamed(const std::string& a_name) {
    return ClickObjectNamed(m_engine, *m_host, a_name);
}

bool JourneyWindow::MiddleOf(const std::string& a_name, platform::Vector2& a_middle) const {
    // Inactive objects of the same name are passed over. Without a match a_middle keeps the
    // caller's value.
    for (auto* rect : m_engine.FindObjectsOfType<platform::RectTransform>()) {
        if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
            a_middle = Middle(rect->Object());
            return true;
        }
    }
    return false;
}

vandrel::base::BaseRoomControllerSceneEntry* JourneyWindow::Room() {
    auto* room = m_engine.FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
    // The entry counts only once its controller and its room both exist, so callers that get a
    // non-null result can use Room()->Room() without testing it.
    return room != nullptr && room->Controller() != nullptr && room->Room() != nullptr ? room
                                                                                       : nullptr;
}

bool JourneyWindow::AtBridge() {
    auto* room = Room();
    return room != nullptr && kel::scene::SceneRequests::TopId() == kel::structure::Key("BaseUI") &&
           room->Room()->CurrentSetting() != nullptr &&
           room->Room()->CurrentSetting()->Id() == kel::structure::Key("Bridge");
}

bool JourneyWindow::SwipeTo(const kel::structure::Key& a_setting) {
    // The room's settings run left to right; a drag to the right shows the next one.
    for (int swipe = 0; swipe < 8; ++swipe) {
        // The room is fetched anew on every pass, since frames have run since the last one. The
        // setting is tested before dragging, so a room already there is not moved.
        auto* room = Room();
        if (room == nullptr || room->Room()->CurrentSetting() == nullptr) {
            return false;
        }
        if (room->Room()->CurrentSetting()->Id() == a_setting) {
            return true;
        }
        // The first four drags go right, from x 150 to 650, the next four left, from 650 to 150. A
        // setting two places ahead is found on the third pass, after two drags; one behind is
        // looked for only from the fifth drag on.
        const bool forward = swipe < 4;
        Drag(forward ? 150.0F : 650.0F, 150.0F, forward ? 500.0F : -500.0F);
        m_host->Run(10);
    }
    // The loop tests before each drag, so the outcome of the eighth still has to be tested here.
    auto* room = Room();
    return room != nullptr && room->Room()->CurrentSetting() != nullptr &&
           room->Room()->CurrentSetting()->Id() == a_setting;
}

std::filesystem::path JourneyWindow::UserBase() const {
    // Built on each call, so SetFaction redirects every later query. With the default faction the
    // file is "CouncilUserBase.db".
    return m_data / "DB" / (m_faction + "UserBase.db");
}

std::int64_t JourneyWindow::Scalar(const std::string& a_query) const {
    return ScalarOf(UserBase(), a_query);
}

std::int64_t JourneyWindow::StoredRad() const {
    // The tables hold keys as their hashes, so the query compares numbers. The value comes from
    // the file, so it shows what the game has stored, not what it displays.
    return Scalar("SELECT Value FROM Stat WHERE IdKey = " +
                  std::to_string(kel::structure::Key("Base").Hash()) +
                  " AND StatKey = " + std::to_string(kel::structure::Key("Rad").Hash()));
}

std::int64_t JourneyWindow::StoredStock(const kel::structure::Key& a_deck) const {
    return Scalar("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " +
                  std::to_string(a_deck.Hash()));
}

const platform::SceneObject* JourneyWindow::Descendant(const platform::SceneObject& a_root,
                                                       const std::string& a_name) {
    // The root's own name is not tested. An inactive child is skipped with everything below it,
    // and a child is tested before its own children.
    for (std::size_t i = 0; i < a_root.ChildCount(); ++i) {
        const platform::SceneObject* child = a_root.Child(i);
        if (child == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        if (child->Name() == a_name) {
            return child;
        }
        if (const platform::SceneObject* found = Descendant(*child, a_name)) {
            return found;
        }
    }
    return nullptr;
}

platform::SceneObject* JourneyWindow::ViewOf(const kel::mvc::KComponentPtr& a_model) const {
    if (a_model == nullptr) {
        return nullptr;
    }
    for (auto* view : m_engine.FindObjectsOfType<kel::mvc::engine::KComponentKBehavior>()) {
        if (view->KComponent() == a_model && view->Object().ActiveInHierarchy()) {
            return &view->Object();
        }
    }
    return nullptr;
}

bool JourneyWindow::ClickObject(const platform::SceneObject* a_object) {
    if (a_object == nullptr || !a_object->ActiveInHierarchy()) {
        return false;
    }
    // Unlike Tap, this does not ask what lies on top: the click goes to the middle even if another
    // object covers it.
    const platform::Vector2 middle = Middle(*a_object);
    Click(middle.x, middle.y);
    return true;
}

bool JourneyWindow::Reaches(const platform::SceneObject& a_object,
                            platform::Vector2 a_point) const {
    // The hit test gives the object that receives the pointer, often a label or image inside a
    // button, so the walk goes up its parents. A hit on a sibling or on nothing ends at null and
    // gives false.
    for (const platform::SceneObject* hit = m_engine.Events().HitTest(a_point); hit != nullptr;
         hit = hit->Parent()) {
        if (hit == &a_object) {
            return true;
        }
    }
    return false;
}

bool JourneyWindow::TapPoint(const platform::SceneObject& a_object,
                             platform::Vector2& a_point) const {
    a_point = Middle(a_object);
    if (Reaches(a_object, a_point)) {
        return true;
    }
    const Rect rect = platform::RectTransform::ScreenRectOf(a_object);
    // The grid takes 7 by 7 inner points at eighths of the size, leaving out the edges. For a rect
    // at x 100 and 80 wide the columns lie at 110, 120 and so on to 170. When all 49 miss, a_point
    // still holds the covered middle, so it is of use only after true.
    for (int row = 1; row < 8; ++row) {
        for (int column = 1; column < 8; ++column) {
            const platform::Vector2 point{rect.x + rect.width * static_cast<float>(column) / 8.0F,
                                          rect.y + rect.height * static_cast<float>(row) / 8.0F};
            if (Reaches(a_object, point)) {
                std::printf("NOTE: the middle of %s is covered; tapped its visible part\n",
                            a_object.Name().c_str());
                a_point = point;
                return true;
            }
        }
    }
    return false;
}

bool JourneyWindow::Tap(const platform::SceneObject& a_object) {
    platform::Vector2 point{};
    if (!TapPoint(a_object, point)) {
        std::printf("NOTE: %s is covered whole: no tap reaches it\n", a_object.Name().c_str());
        return false;
    }
    Click(point.x, point.y);
    return true;
}

bool JourneyWindow::ClickViewOf(const kel::mvc::KComponentPtr& a_model) {
    const platform::SceneObject* view = ViewOf(a_model);
    return view != nullptr && Tap(*view);
}

std::shared_ptr<platform::multiplayer::IMultiplayerClient> JourneyWindow::UseRelay(
    const std::string& a_host, std::uint16_t a_port) {
    kel::network::NetworkConnector* connector = kel::network::NetworkConnector::Instance();
    // The old client must be read before SetClient replaces it. The caller has to hold on to it
    // and set it again when done with the relay.
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> previous = connector->SharedClient();
    connector->SetClient(std::make_shared<platform::multiplayer::EnetClient>(a_host, a_port));
    return previous;
}

bool JourneyWindow::OpenTerminal(const kel::structure::Key& a_scene) {
    for (auto* marker :
         m_engine.FindObjectsOfType<vandrel::base::engine::BaseRoomTargetViewKBehavior>()) {
        const auto view =
            std::dynamic_pointer_cast<vandrel::base::BaseRoomTargetView>(marker->TargetView());
        if (view != nullptr && view->Payload() != nullptr && view->Payload()->Id() == a_scene &&
            marker->Object().ActiveInHierarchy()) {
            // The first active marker for the scene decides. If no tap reaches it, no frames are
            // run and the wait of up to 300 frames is skipped.
            return Tap(marker->Object()) && RunUntilTop(a_scene, 300);
        }
    }
    return false;
}

vandrel::missionsystem::engine::MissionTargetViewKBehavior* JourneyWindow::MissionMarker(
    const kel::structure::Key& a_mission) const {
    for (auto* view :
         m_engine.FindObjectsOfType<vandrel::missionsystem::engine::MissionTargetViewKBehavior>()) {
        const auto& marker = view->MissionView();
        if (marker != nullptr && marker->Payload() != nullptr &&
            marker->Payload()->Id() == a_mission && view->Object().ActiveInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

bool JourneyWindow::ClickPip(const vandrel::hud::GameWindow& a_window) {
    const auto* window = m_engine.FindObjectOfType<vandrel::hud::engine::GameWindowKBehavior>();
    const auto* pips =
        window != nullptr
            ? dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
                  window->View(vandrel::hud::engine::GameWindowKBehavior::ActionBar))
            : nullptr;
    // The number of spent points is also the index of the next pip: with 2 spent, index 2 is the
    // third pip. When all are spent the index reaches the size and the test below returns false.
    const auto used = static_cast<std::size_t>(a_window.ActionBar()->CurrentAction());
    if (pips == nullptr || used >= pips->PipObjects().size() ||
        pips->PipObjects()[used].Get() == nullptr ||
        !pips->PipObjects()[used]->ActiveInHierarchy()) {
        return false;
    }
    const Rect rect = platform::RectTransform::ScreenRectOf(*pips->PipObjects()[used]);
    Click(rect.x + rect.width / 2.0F, rect.Top() - 6.0F);
    return true;
}

bool JourneyWindow::BackInRoom() {
    // The room must exist before its scene is waited for; if it does not appear within 900 frames,
    // the second wait is skipped.
    const bool back = RunUntil([this] { return Room() != nullptr; }, 900) &&
                      RunUntilTop(kel::structure::Key("BaseUI"), 300);
    // The room gets ten frames before the bridge is looked for. The swipe's outcome is dropped:
    // the result tells only that the room is back on top.
    m_host->Run(10);
    if (back && !AtBridge()) {
        (void)SwipeTo(kel::structure::Key("Bridge"));
    }
    return back;
}

bool JourneyWindow::BuyDeckCopy(const vandrel::decksystem::DeckSelectionWindow& a_decks,
                                const vandrel::deck::DeckEntryPtr& a_row) {
    const platform::SceneObject* row = ViewOfType<vandrel::deck::engine::DeckEntryKBehavior>(a_row);
    if (row == nullptr || !ClickObject(Descendant(*row, "DeckEntry.Build"))) {
        Check(false, "the row's build button is on screen");
        return false;
    }
    Check(a_decks.FinishDialog()->ObjectEnabled(), "the build button offers the copy for Rad");
    Check(ClickNamed("ApplyButton"), "the finish dialog's apply button is on screen");
    // With enough Rad the first apply already buys the copy and this branch is skipped. Both
    // dialogs call their button ApplyButton, so ClickNamed depends on which one is active.
    if (a_decks.InsufficientRadDialog()->ObjectEnabled()) {
        Check(ClickNamed("ApplyButton"), "the insufficient-Rad dialog's apply button is on screen");
        Check(RunUntilTop(kel::structure::Key("RadBuyWindow"), 300), "it leads to the shop");
        m_host->Run(3);
        // Read just before the purchase, so that the difference is the offer alone: 120 stored
        // must become 3620.
        const std::int64_t rad = StoredRad();
        Check(ClickNamed("Rad3500Button"), "the shop's 3500 Rad offer is on screen");
        Check(StoredRad() == rad + 3500, "the purchase adds its Rad at once");
        m_host->Run(3);
        Check(a_decks.FinishDialog()->ObjectEnabled(), "the copy is offered again");
        Check(ClickNamed("ApplyButton"), "the finish dialog's apply button again");
    }
    m_host->Run(3);
    // The failed checks above do not stop the purchase; the stored stock decides. A deck without a
    // stock row reads -1 and so counts as not bought.
    return StoredStock(a_row->DeckConfiguration()->ConfigId()) >= 1;
}

std::int64_t ScalarOf(const std::filesystem::path& a_path, const std::string& a_query) {
    return testsupport::QueryInt(a_path, a_query);
}

}  // namespace journey
