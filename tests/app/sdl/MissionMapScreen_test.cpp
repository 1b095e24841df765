// The mission map in a real window: the scene stack pushes "MissionMap" as the headquarters'
// terminal does, which loads the packaged missions of the Council, the map's icons and the top
// bar; the SDL host draws them. A screenshot is read back (a marker in its kind's colour at
// each location on screen, the arrow at the right edge for the mission beyond it), and events
// pushed into SDL's queue act as a person: a tap on a marker expands it, its start button
// opens the briefing, and the briefing's start button stores the mission and opens the lobby
// (a stand-in). Exits 0 when every check holds, 1 when one fails, 77 (skipped) when there is
// no display.
//
// Usage: test_mission_map_screen SCREENSHOT_PREFIX

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "content/unit/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "gameflow/missionsystem/scenes/MissionMapScene.h"
#include "headquarters/base/scenes/BaseRoomScenes.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/engine/ColorDB.h"

namespace {

using kel::structure::Key;
using vandrel::missionsystem::MissionMapSceneEntry;
using vandrel::missionsystem::MissionTargetView;
using namespace screenchecks;  // NOLINT: the checks of this program

// These first four are put into the colour database under Color.* keys before the map loads, and
// the first screenshot is then searched for the same values, so a change here changes both sides
// together.
constexpr Color kCyan{0.0F, 0.8F, 0.9F, 1.0F};
constexpr Color kMagenta{0.85F, 0.1F, 0.75F, 1.0F};
constexpr Color kOrange{0.95F, 0.55F, 0.1F, 1.0F};
constexpr Color kRed{0.9F, 0.1F, 0.1F, 1.0F};
// Unlike the colours above, this one and kDialog are not registered by the test. They have to
// equal what the map's own scene draws for the expanded marker and the briefing, and must follow
// any change there.
constexpr Color kDetail{0.10F, 0.11F, 0.14F, 1.0F};
constexpr Color kDialog{0.12F, 0.13F, 0.16F, 1.0F};

// The lobby the briefing opens, standing in for the real one: it notes being shown.
class StandInEntry final : public kel::scene::AbstractSceneEntry {
public:
    // AddBehavior creates the entry without arguments, so the scene's builder sets the id right
    // afterwards; until then Id returns an empty key.
    void SetId(Key a_id) { m_id = std::move(a_id); }
    [[nodiscard]] Key Id() const override { return m_id; }
    void Unload() override {}
    void Hide() override { shown = false; }
    void Show() override { shown = true; }

    bool shown = false;

private:
    Key m_id;
};

// Runs single frames until the condition holds, at most the limit. The condition is asked before
// each frame, so one that already holds costs no frame, and once more at the end, so one met by
// the very last frame still counts. It must therefore bear being called again after it held.
template <class Condition>
bool RunUntil(platform::sdl::SdlHost& a_host, Condition a_condition, int a_limit = 600) {
    for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
        a_host.Run(1);
    }
    return a_condition();
}

// The marker of the mission, and its engine view; none when there is none.
vandrel::missionsystem::engine::MissionTargetViewKBehavior* MarkerView(
    const platform::Engine& a_engine, const std::string& a_mission) {
    for (auto* view :
         a_engine.FindObjectsOfType<vandrel::missionsystem::engine::MissionTargetViewKBehavior>()) {
        // A view can exist without a marker, or a marker without its mission, so both are tested
        // before the id is read.
        const auto& marker = view->MissionView();
        if (marker != nullptr && marker->Payload() != nullptr &&
            marker->Payload()->Id().FullPath() == a_mission) {
            return view;
        }
    }
    return nullptr;
}

// The result only tells a completed or stopped run from a skipped one: failed checks do not show
// in it, and the early returns after a failed check also give 0.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    // Starts from an empty data folder, so nothing saved by an earlier run with the same prefix
    // can influence this one.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);

    // Declared before the host, which is opened on it, so that the host is destroyed first.
    platform::Engine engine;
    vandrel::missionsystem::scenes::RegisterMissionMapScenes(engine);
    vandrel::base::scenes::RegisterBaseRoomScenes(engine);
    (void)engine.Scenes().Register("MissionMapConfiguration.Landscape.Touch",
                                   [](platform::Scene& a_scene) {
                                       // The scene is registered with the layout suffix, while the
                                       // entry inside carries the plain id.
                                       a_scene.CreateObject("Lobby")
                                           ->AddBehavior<StandInEntry>()
                                           ->SetId(Key("MissionMapConfiguration"));
                                   });
    // The faction has to be in place before the push below, because the map loads the missions of
    // the faction found here.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        vandrel::unit::Keys::Faction().Faction, vandrel::unit::Keys::Faction().Council);
    auto* colors = kel::ui::engine::ColorDB::Instance();
    colors->SetColor(Key("Color.Cyan"), kCyan);
    colors->SetColor(Key("Color.Magenta"), kMagenta);
    colors->SetColor(Key("Color.Orange"), kOrange);
    colors->SetColor(Key("Color.Red"), kRed);
    colors->SetColor(Key("Color.Green"), {0.2F, 0.8F, 0.3F, 1.0F});

    platform::sdl::HostOptions options;
    options.title = "Vandrel mission map";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    // A window that cannot be opened counts as a skip with its reason printed, not as a failure.
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return kSkipped;
    }

    // The push only starts the loading; the frames run below carry it on. Completion alone does
    // not prove success, hence the separate question for failure.
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("MissionMap"), false,
                                                               kel::scene::PushMode::Additive);
    Check(RunUntil(*host, [&load] { return load->Completed(); }) && !load->Failed(),
          "the mission map loads");
    auto* entry = engine.FindObjectOfType<MissionMapSceneEntry>();
    Check(entry != nullptr && entry->Window() != nullptr, "the map window is made and bound");
    // Everything below reads the window, so the run ends here; the check above has already noted
    // the failure.
    if (entry == nullptr || entry->Window() == nullptr) {
        return 0;
    }
    const auto& markers = entry->Window()->MissionTargetSystem()->TargetViews();
    // Three story missions, one hotseat, one multiplayer and the wave mission that lies beyond the
    // right edge make six.
    Check(markers.size() == 6, "a marker per packaged mission: " + std::to_string(markers.size()));
    host->Run(3);

    const std::string first = a_prefix + "_map.png";
    Check(Shoot(*host, first), "the map screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(first);
        Check(shot.Loaded(), "the map screenshot has the window's size");
        if (shot.Loaded()) {
            Check(shot.Is(140, 140, kCyan) && shot.Is(330, 300, kCyan) &&
                      shot.Is(560, 120, kCyan),
                  "the story markers are cyan at their locations");
            Check(shot.Is(640, 330, kOrange), "the hotseat marker is orange");
            Check(shot.Is(220, 380, kMagenta), "the multiplayer marker is magenta");
            // Searches the strip from x 740 to 800 and y 24 to 516. The registered red comes out
            // near (230, 26, 26) and passes; orange fails on its green of about 140 and magenta on
            // its blue of about 191, so other markers in the strip are not counted.
            const int arrow = shot.Count({740, 24, 60, 492}, [](const SDL_Color& a_color) {
                return a_color.r > 200 && a_color.g < 60 && a_color.b < 60;
            });
            Check(arrow > 200, "a red arrow at the right edge points at the wave mission beyond "
                               "it: " + std::to_string(arrow) + " pixels");
            // The same point must show the detail colour after the tap, so this proves that the
            // tap is what draws it.
            Check(!shot.Is(33, 230, kDetail), "the markers are not expanded");
        }
    }

    auto* harbour = MarkerView(engine, "Mission.Story.SaltHarbour");
    Check(harbour != nullptr, "the harbour's marker has its view");
    if (harbour == nullptr) {
        CloseWindow(host);
        return 0;
    }
    // This is one of the cyan points checked above. The next check looks at the harbour's own
    // view, so it also proves that the harbour's marker lies there.
    Click(*host, 140, 140);
    Check(harbour->MissionView()->DetailView()->ObjectEnabled(), "a tap expands the marker");
    const std::string expanded = a_prefix + "_expanded.png";
    Check(Shoot(*host, expanded), "the expanded screenshot is written");
    {
        const Screenshot shot(expanded);
        Check(shot.Loaded() && shot.Is(33, 230, kDetail), "the marker's detail part is drawn");
    }

    // Searched below this marker's object only, so the start button of another marker cannot be
    // taken by mistake.
    auto* start =
        harbour->Object().GetBehaviorInChildren<kel::ui::engine::GraphicalTextButtonKBehavior>();
    Check(start != nullptr, "the marker has its start button");
    if (start != nullptr) {
        const platform::Vector2 at = Middle(start->Object());
        Click(*host, at.x, at.y);
    }
    const auto& dialog = entry->Window()->MissionDetailWindow();
    // Compares with the marker's own mission, so a briefing opened for another mission fails.
    Check(dialog->ObjectEnabled() && dialog->Mission() == harbour->MissionView()->Payload(),
          "the start button opens the harbour's briefing");
    const std::string briefing = a_prefix + "_briefing.png";
    Check(Shoot(*host, briefing), "the briefing screenshot is written");
    {
        const Screenshot shot(briefing);
        Check(shot.Loaded() && shot.Is(130, 380, kDialog), "the briefing is drawn over the map");
        // Counts bright pixels instead of comparing letters, so the wording itself is not checked.
        Check(shot.Loaded() && shot.Count({140, 300, 520, 200}, Bright) > 50,
              "the briefing's texts are drawn");
    }

    // Taps at (580, 66), on the briefing's start button.
    Click(*host, 120 + 380 + 80, 30 + 14 + 22);
    StandInEntry* lobby = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       // Looked up anew each frame, as the lobby's entry does not exist until its
                       // scene has loaded, and it may exist before it is shown.
                       lobby = engine.FindObjectOfType<StandInEntry>();
                       return lobby != nullptr && lobby->shown;
                   }),
          "the briefing's start opens the lobby");
    // Read under the same key and type the lobby would use, and it must be the mission of the
    // tapped marker.
    Check(kel::game::generic::ConfigurationSceneTransfer::Instance()
                  ->RetrieveConfig<vandrel::missionsystem::AbstractMissionPtr>(Key("MissionType")) ==
              harbour->MissionView()->Payload(),
          "the mission is stored under MissionType");

    CloseWindow(host);
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
