// The deck editor in a real window: the scene stack opens "DeckConfiguration" over the shipped
// content (the packaged databases of this build, in a data folder of its own) for a new deck of
// Varro, as the hero selection hands it over, drawn by the SDL host. The screenshots show the
// four slot markers on the stage with no unit yet and the named tabs; a click on the Legion tab,
// pushed into SDL's queue, highlights its slot, and a click on a Legion card puts that unit on
// the slot's marker, which the select button then takes. The pictures may be placeholders, so
// shapes and colours are checked, not the art. Exits 0 when every check holds, 1 when one fails,
// 77 (skipped) when there is no display to open a window on.
//
// Usage: test_deck_configuration_screen SCREENSHOT_PREFIX

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ScreenChecks.h"
#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/StartContent.h"
#include "content/crafting/CraftingController.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "core/basic/ICompleteable.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckEditorSetUp.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::structure::Key;
using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::Click;
using screenchecks::Screenshot;
using screenchecks::Shoot;
namespace deckscenes = vandrel::decksystem::scenes;

bool RunUntil(platform::sdl::SdlHost& a_host, const kel::basic::ICompleteable& a_operation,
              int a_frames) {
    for (int i = 0; i < a_frames && !a_operation.Completed(); ++i) {
        a_host.Run(1);
    }
    return a_operation.Completed();
}

// The screen point of slot marker j.
platform::Vector3 MarkerAt(const platform::Engine& a_engine, std::size_t a_marker) {
    auto* view = deckeditortest::EditorView(a_engine);
    const platform::Camera* camera = a_engine.MainCamera();
    if (view == nullptr || camera == nullptr || a_marker >= view->UnitTypeSlots().size()) {
        return {};
    }
    return camera->WorldToScreenPoint(view->UnitTypeSlots()[a_marker].Get()->Object().Position());
}

// Whether the colour is seen near the outline of the square of the size around the point.
bool OutlineOf(const Screenshot& a_shot, const platform::Vector3& a_at, float a_pixels,
               platform::Color a_color) {
    const float half = a_pixels / 2.0F;
    const auto is = [&](const SDL_Color& a_seen) {
        const auto near = [](Uint8 a_value, float a_wanted) {
            return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
        };
        return near(a_seen.r, a_color.r) && near(a_seen.g, a_color.g) && near(a_seen.b, a_color.b);
    };
    return a_shot.Count({a_at.x - half - 2, a_at.y - 10, 5, 20}, is) > 5 &&
           a_shot.Count({a_at.x + half - 3, a_at.y - 10, 5, 20}, is) > 5;
}

// How many pixels of the unit's colour fill the lower corner of the square around the point,
// away from the unit's name in its middle.
int UnitPixels(const Screenshot& a_shot, const platform::Vector3& a_at, platform::Color a_color) {
    return a_shot.Count({a_at.x - 26, a_at.y - 26, 12, 12}, [&](const SDL_Color& a_seen) {
        return std::abs(a_seen.r - static_cast<int>(a_color.r * 255.0F)) <= 3 &&
               std::abs(a_seen.g - static_cast<int>(a_color.g * 255.0F)) <= 3 &&
               std::abs(a_seen.b - static_cast<int>(a_color.b * 255.0F)) <= 3;
    });
}

int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES);
    kel::StartLibrary();

    platform::Engine engine;
    Check(heroselectiontest::AddShownUITemplates(engine), "the shown UI's templates are in place");
    platform::sdl::HostOptions options;
    options.title = "Vandrel deck editor";
    options.width = screenchecks::kWidth;
    options.height = screenchecks::kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return screenchecks::kSkipped;
    }
    vandrel::StartContent(engine);
    Check(RunUntil(*host, *heroselectiontest::StartShownUI(engine), 30), "the shown UI starts");
    Check(RunUntil(*host, *heroselectiontest::StartButtons(), 30), "the buttons are loaded");
    deckeditortest::RegisterScenes(engine);

    auto deck = std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
        "Window deck", std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    deck->SetHero(Key("Council.Hero.Varro"));
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Key("Council"));
    store->InsertConfig(Key("DeckConfiguration"), deck);
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("DeckConfiguration"), false,
                                                               kel::scene::PushMode::Single);
    Check(RunUntil(*host, *load, 240) && !load->Failed(), "the deck editor opens");
    auto* view = deckeditortest::EditorView(engine);
    Check(view != nullptr && view->UnitTypeSlots().size() == 4U, "the editor has its four markers");
    const auto tabs = deckeditortest::Tabs(engine);
    Check(tabs.size() == 4U, "Varro's four slots have a tab each");
    if (view == nullptr || tabs.size() != 4U) {
        return 0;
    }

    Check(view->SelectUnitButtonView() != nullptr &&
              !view->SelectUnitButtonView()->Object().ActiveInHierarchy(),
          "the select button waits for a card to offer a choice");
    const std::string opened = a_prefix + "_opened.png";
    Check(Shoot(*host, opened), "the opened screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(opened);
        Check(shot.Loaded(), "the screenshot has the window's size");
        if (shot.Loaded()) {
            for (std::size_t j = 0; j < 4; ++j) {
                Check(OutlineOf(shot, MarkerAt(engine, j), deckscenes::kMarkerPixels,
                                deckscenes::kSlotMarker),
                      "slot marker " + std::to_string(j + 1) + " is drawn on the stage");
                Check(!OutlineOf(shot, MarkerAt(engine, j), deckscenes::kCurrentPixels,
                                 deckscenes::kCurrentSlot),
                      "slot marker " + std::to_string(j + 1) + " is not highlighted yet");
            }
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                const platform::Rect tab = platform::RectTransform::ScreenRectOf(tabs[i]->Object());
                Check(shot.Count({tab.x, tab.y, tab.width, tab.height}, Bright) > 20,
                      "tab " + std::to_string(i + 1) + " shows its name");
            }
        }
    }

    // The Legion tab: its slot is highlighted and its two designs are listed.
    const platform::Vector2 legion = screenchecks::Middle(tabs[1]->Object());
    Click(*host, legion.x, legion.y);
    const auto cards = deckeditortest::Cards(engine);
    Check(cards.size() == 2U, "the Legion tab lists the two Legion designs");
    if (cards.empty()) {
        return 0;
    }
    const platform::Vector2 card = screenchecks::Middle(*cards[0]->Object().Child(0));
    Click(*host, card.x, card.y);
    platform::SceneObject* unit = deckeditortest::UnitOnSlot(engine, 1);
    Check(unit != nullptr && deckeditortest::StandsOnItsMarker(engine, 1),
          "a click on the first Legion card puts its unit on the Legion slot's marker");
    // A squad's shapes stand on its members, a single unit's on the unit itself.
    const platform::WorldShape* shape =
        unit != nullptr ? unit->GetBehaviorInChildren<platform::WorldShape>() : nullptr;
    Check(shape != nullptr, "the unit shows as a shape");
    auto* select = view->SelectUnitButtonView();
    Check(select != nullptr && select->Object().ActiveInHierarchy(), "the select button is shown");

    const std::string placed = a_prefix + "_placed.png";
    Check(Shoot(*host, placed), "the placed screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(placed);
        if (shot.Loaded() && shape != nullptr) {
            Check(OutlineOf(shot, MarkerAt(engine, 1), deckscenes::kCurrentPixels,
                            deckscenes::kCurrentSlot),
                  "the Legion slot's marker is highlighted");
            Check(UnitPixels(shot, MarkerAt(engine, 1), shape->GetColor()) > 100,
                  "the unit is drawn on the Legion slot's marker");
            for (std::size_t j : {0U, 2U, 3U}) {
                Check(UnitPixels(shot, MarkerAt(engine, j), shape->GetColor()) == 0,
                      "slot marker " + std::to_string(j + 1) + " holds no unit");
            }
            if (select != nullptr) {
                const platform::Rect button =
                    platform::RectTransform::ScreenRectOf(select->Object());
                Check(shot.Is(static_cast<int>(button.x) + 3, static_cast<int>(button.y) + 3,
                              heroselectiontest::kSelectButton),
                      "the select button is drawn");
            }
        }
    }
    if (select != nullptr) {
        const platform::Vector2 at = screenchecks::Middle(select->Object());
        Click(*host, at.x, at.y);
    }
    auto* entry = engine.FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
    const auto chosen =
        entry != nullptr && entry->Window() != nullptr
            ? entry->Window()->Entry(entry->Window()->FactionUnitTypeSlots()[1]->Id())
            : nullptr;
    Check(chosen != nullptr && chosen->ConfigName() == "Line Legion",
          "a click on select takes Line Legion for the Legion slot");
    Check(select == nullptr || !select->Object().ActiveInHierarchy(),
          "the select button hides once the design is taken");

    screenchecks::CloseWindow(host);
    std::filesystem::remove_all(data, ignored);
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
