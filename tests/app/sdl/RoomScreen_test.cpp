// The headquarters room in a real window: the scene stack pushes "BaseRoomController" as the
// campaign selection does, which builds the Council's state from the packaged user base,
// loads the room and the top bar and binds them; the SDL host draws them, with the screens
// behind the terminals registered and the dialogs the game's start-up provides. Screenshots
// are read back (the default setting, the top bar, the terminals' markers, the income filling
// over a manual clock), and events pushed into SDL's queue act as a person: a swipe to the left
// shows the previous setting, a click on the mission map's marker opens it (a stand-in
// screen) and the back button closes it; the research terminal opens the research screen,
// where a start short of Rad opens the insufficient-Rad dialog, whose apply button opens the
// Rad shop, a purchase credits the Rad and hides the shop, and back returns to the room; the
// deck terminal opens the deck overview with the faction's decks and back returns to the
// room; the back button in the room leaves for the campaign selection (a stand-in), which
// clears the faction and unloads the headquarters. Exits 0 when every check holds, 1 when one
// fails, 77 (skipped) when there is no display.
//
// Usage: test_room_screen SCREENSHOT_PREFIX

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "content/ContentScenes.h"
#include "content/ui/Keys.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/unit/Keys.h"
#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/base/scenes/BaseRoomScenes.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/scenes/ResearchOverviewScene.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sdl/SdlHost.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneRequests.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"

namespace {

using kel::structure::Key;
using namespace screenchecks;  // NOLINT: the checks of this program

constexpr Color kBridge{0.10F, 0.30F, 0.22F, 1.0F};
constexpr Color kHangar{0.16F, 0.22F, 0.30F, 1.0F};
constexpr Color kBar{0.08F, 0.08F, 0.10F, 1.0F};
constexpr Color kBack{0.80F, 0.20F, 0.15F, 1.0F};
constexpr Color kMarker{0.90F, 0.70F, 0.10F, 1.0F};
constexpr Color kResearchWindow{0.08F, 0.10F, 0.14F, 1.0F};
constexpr Color kResearchEntry{0.18F, 0.22F, 0.30F, 1.0F};
constexpr Color kResearchBuild{0.16F, 0.62F, 0.30F, 1.0F};
constexpr Color kDialog{0.25F, 0.20F, 0.30F, 1.0F};
constexpr Color kApply{0.20F, 0.60F, 0.85F, 1.0F};
constexpr Color kShopWindow{0.10F, 0.12F, 0.18F, 1.0F};
constexpr Color kOffer{0.20F, 0.26F, 0.36F, 1.0F};
constexpr Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};
constexpr Color kDeckRow{0.20F, 0.26F, 0.36F, 1.0F};
constexpr Color kDeckBuild{0.15F, 0.55F, 0.25F, 1.0F};

// A screen the room leads to, standing in for the real one: it notes being shown and hidden.
class StandInEntry final : public kel::scene::AbstractSceneEntry {
public:
    void SetId(Key a_id) { m_id = std::move(a_id); }
    [[nodiscard]] Key Id() const override { return m_id; }
    void Unload() override {}
    void Hide() override { shown = false; }
    void Show() override { shown = true; }

    bool shown = false;

private:
    Key m_id;
};

void RegisterStandIn(platform::Engine& a_engine, const std::string& a_id) {
    (void)a_engine.Scenes().Register(a_id + ".Landscape.Touch", [a_id](platform::Scene& a_scene) {
        a_scene.CreateObject(a_id)->AddBehavior<StandInEntry>()->SetId(Key(a_id));
    });
}

StandInEntry* FindStandIn(const platform::Engine& a_engine, const std::string& a_id) {
    for (StandInEntry* entry : a_engine.FindObjectsOfType<StandInEntry>()) {
        if (entry->Id().FullPath() == a_id) {
            return entry;
        }
    }
    return nullptr;
}

// Runs frames until the condition holds, at most the limit; true when it held.
template <class Condition>
bool RunUntil(platform::sdl::SdlHost& a_host, Condition a_condition, int a_limit = 600) {
    for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
        a_host.Run(1);
    }
    return a_condition();
}

// Local ticks of 28 December 2026, 10:00:00.
std::int64_t StartTicks() {
    using namespace std::chrono;
    const auto days =
        (sys_days{year{2026} / December / 28} - sys_days{year{1} / January / 1}).count();
    return (days * 86400 + 10 * 3600) * platform::kTicksPerSecond;
}

bool Mask(const SDL_Color& a_color) {
    return a_color.b > 180 && a_color.r < 90 && a_color.g > 100 && a_color.g < 160;
}

// A text button of the dialog templates: a panel of the colour with its caption.
kel::ui::engine::TextButtonKBehavior* DialogButton(platform::SceneObject& a_dialog,
                                                   const std::string& a_name,
                                                   vandrel::ui::scenes::Rect a_rect,
                                                   Color a_color) {
    platform::SceneObject* button = vandrel::ui::scenes::Panel(a_dialog, a_name, a_rect, a_color);
    button->AddBehavior<platform::ButtonWidget>();
    auto* view = button->AddBehavior<kel::ui::engine::TextButtonKBehavior>();
    view->SetLabelView(vandrel::ui::scenes::Caption(*button, a_name + ".Label",
                                                    {4, 0, a_rect.width - 8, a_rect.height}, 18));
    return view;
}

// The dialogs the game's start-up provides: the shown UI's canvas with its dialog area and the
// okay and apply-revert dialogs (a panel with its message, apply and revert buttons), both
// started. False when a template cannot be added.
bool AddDialogTemplates(platform::Engine& a_engine) {
    namespace layout = vandrel::ui::scenes;
    const auto canvas =
        a_engine.Templates().Register("UI.Canvas", [](platform::SceneObject& a_root) {
            auto* shown = a_root.AddBehavior<platform::Canvas>();
            shown->SetReferenceResolution({800.0F, 600.0F});
            shown->SetSortOrder(10);
            // A bare area: nothing in it catches a click but its dialogs.
            platform::SceneObject* area = a_root.GetEngine().CreateObject("Dialogs", &a_root);
            auto* rect = area->AddBehavior<platform::RectTransform>();
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            area->AddBehavior<kel::structure::KeyHolderWriter>(Key("Dialogs"));
            area->AddBehavior<kel::game::ui::UIArea>();
        });
    const auto dialog = [](bool a_revert) {
        return [a_revert](platform::SceneObject& a_root) {
            auto* rect = a_root.AddBehavior<platform::RectTransform>();
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta({400, 200});
            rect->SetAnchoredPosition({200, 200});
            a_root.AddBehavior<platform::WidgetRenderer>();
            a_root.AddBehavior<platform::ImageWidget>()->SetColor(kDialog);
            kel::ui::engine::DialogKBehavior* view = nullptr;
            if (a_revert) {
                auto* applyRevert =
                    a_root.AddBehavior<kel::ui::engine::ApplyRevertDialogKBehavior>();
                applyRevert->SetRevertButton(
                    DialogButton(a_root, "RevertButton", {210, 20, 170, 50}, kBack));
                view = applyRevert;
            } else {
                view = a_root.AddBehavior<kel::ui::engine::DialogKBehavior>();
            }
            view->SetModelMode(true);  // shown when its dialog is
            view->SetApplyButton(DialogButton(a_root, "ApplyButton", {20, 20, 170, 50}, kApply));
            view->SetMessageLabel(layout::Caption(a_root, "Message", {20, 100, 360, 80}, 18));
        };
    };
    const auto okay = a_engine.Templates().Register("UI.Dialog.Ok.Landscape", dialog(false));
    const auto applyRevert =
        a_engine.Templates().Register("UI.Dialog.ApplyRevert.Landscape", dialog(true));
    return canvas != nullptr && okay != nullptr && applyRevert != nullptr &&
           a_engine.Assets().Add("UI.Canvas", canvas) &&
           a_engine.Assets().Add("UI.Dialog.Ok.Landscape", okay) &&
           a_engine.Assets().Add("UI.Dialog.ApplyRevert.Landscape", applyRevert);
}

// Starts the show system and the dialog system over the templates; true once both have.
template <class Runner>
bool StartDialogs(Runner a_runUntil) {
    const auto& keys = vandrel::ui::Keys::Resources();
    const auto shows = kel::game::ui::UIDynamicShowSystem::Instance()->Init(keys.Canvas, keys.UI);
    if (shows == nullptr || !a_runUntil([&shows] { return shows->Completed(); })) {
        return false;
    }
    const auto dialogs = kel::game::ui::UIDialogSystem::Instance()->Init(
        Key("Dialogs"), keys.UI, {keys.DialogOkay, keys.DialogApplyRevert});
    return dialogs != nullptr && a_runUntil([&dialogs] { return dialogs->Completed(); });
}

std::string Top() {
    return kel::scene::SceneRequests::TopId().FullPath();
}

// Back from a screen over the room: the room is the top of the stack again and drawn.
void CheckBackToRoom(platform::sdl::SdlHost& a_host, const std::string& a_shotPath,
                     const std::string& a_screen) {
    Click(a_host, 40, 570);
    a_host.Run(3);
    Check(Top() == "BaseUI", "back closes " + a_screen + ": " + Top());
    Check(Shoot(a_host, a_shotPath), "the screenshot after back is written");
    const Screenshot shot(a_shotPath);
    Check(shot.Loaded() && shot.Is(400, 150, kHangar) && shot.Is(620, 240, kMarker),
          "back from " + a_screen + " shows the room again");
}

// Short of Rad on the research screen: starting a research opens the insufficient-Rad dialog,
// whose apply button opens the Rad shop over the screen; a purchase credits the Rad, tells the
// dialog's caller and hides the shop, leaving the research screen on top.
void CheckShopFromResearch(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
                           const std::string& a_prefix) {
    const auto state = vandrel::base::BaseResourceController::Instance()->BaseStateManager();
    const auto* research =
        a_engine.FindObjectOfType<vandrel::researchsystem::ResearchOverviewSceneEntry>();
    if (state == nullptr || research == nullptr || research->Window() == nullptr) {
        Check(false, "the research screen is there to start a research on");
        return;
    }
    Check(state->RadManager()->ConsumeRad(state->RadManager()->Rad() - 10),
          "the Rad is spent to 10");
    Check(ClickObjectNamed(a_engine, a_host, "BuildButton"), "the window's build button is found");
    Check(ClickObjectNamed(a_engine, a_host, "BuildButton"), "the row's build button is found");
    const auto& dialog = research->Window()->InsufficientRadDialog();
    Check(dialog->ObjectEnabled() && !state->ResearchProgressManager()->IsProgressing() &&
              state->RadManager()->Rad() == 10,
          "short of Rad, the start opens the insufficient-Rad dialog and starts nothing");
    const std::string dialogPath = a_prefix + "_insufficient.png";
    Check(Shoot(a_host, dialogPath), "the dialog's screenshot is written");
    {
        const Screenshot shot(dialogPath);
        Check(shot.Loaded() && shot.Is(210, 390, kDialog) && shot.Is(230, 230, kApply) &&
                  shot.Count({220, 300, 360, 80}, Bright) > 30,
              "the dialog is drawn with its message and apply button");
    }
    Check(ClickObjectNamed(a_engine, a_host, "ApplyButton"), "the dialog's apply button is found");
    Check(RunUntil(
              a_host, [] { return Top() == "RadBuyWindow"; }, 120),
          "the dialog's apply button opens the Rad shop: " + Top());
    const std::string shopPath = a_prefix + "_shop.png";
    Check(Shoot(a_host, shopPath), "the shop's screenshot is written");
    {
        const Screenshot shot(shopPath);
        Check(shot.Loaded() && shot.Is(105, 155, kShopWindow) && !shot.Is(210, 390, kDialog),
              "the shop's window is drawn in place of the dialog");
        for (int offer = 0; offer < 3; ++offer) {
            const int left = 120 + 190 * offer;
            Check(shot.Loaded() && shot.Is(left + 8, 257, kOffer) &&
                      shot.Count({static_cast<float>(left + 10), 320, 160, 50}, Bright) > 30,
                  "offer " + std::to_string(offer + 1) + " is drawn with its Rad");
        }
    }
    Check(ClickObjectNamed(a_engine, a_host, "Rad1500Button"),
          "the 1500 RAD offer's button is found");
    a_host.Run(3);
    Check(state->RadManager()->Rad() == 1510, "the purchase credits 1500 Rad");
    Check(dialog->AfterBuy() != nullptr && dialog->AfterBuy()->Completed() &&
              dialog->AfterBuy()->State() == kel::basic::Keys::CompleteableState().Succeeded,
          "the dialog's caller learns of the purchase");
    Check(Top() == "ResearchOverview", "the shop hides after the purchase: " + Top());
    const std::string boughtPath = a_prefix + "_bought.png";
    Check(Shoot(a_host, boughtPath), "the screenshot after the purchase is written");
    {
        const Screenshot shot(boughtPath);
        Check(
            shot.Loaded() && !shot.Is(105, 155, kShopWindow) && shot.Is(300, 300, kResearchWindow),
            "the research screen shows again");
    }
}

// The research terminal opens the research screen over the room.
void CheckResearchTerminal(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
                           const std::string& a_prefix) {
    Click(a_host, 400, 360);
    Check(RunUntil(
              a_host,
              [&] {
                  const auto* research =
                      a_engine
                          .FindObjectOfType<vandrel::researchsystem::ResearchOverviewSceneEntry>();
                  return research != nullptr && research->Window() != nullptr &&
                         Top() == "ResearchOverview";
              }),
          "a click on the research terminal's marker opens the research screen");
    a_host.Run(30);  // the research enters the list once its pictures have loaded
    const std::string shotPath = a_prefix + "_research.png";
    Check(Shoot(a_host, shotPath), "the research screenshot is written");
    {
        const Screenshot shot(shotPath);
        Check(shot.Loaded() && shot.Is(300, 300, kResearchWindow), "the research window is drawn");
        Check(shot.Loaded() && !shot.Is(328, 344, kMarker) && !shot.Is(548, 224, kMarker),
              "the room's markers are covered by the screen");
        Check(shot.Loaded() && shot.Is(135, 400, kResearchEntry),
              "the first research row is drawn");
        Check(shot.Loaded() && shot.Count({160, 432, 280, 30}, Bright) > 30,
              "the research's name is written");
        Check(shot.Loaded() && shot.Is(605, 45, kResearchBuild),
              "the research window's build button is drawn");
    }
    CheckShopFromResearch(a_engine, a_host, a_prefix);
    CheckBackToRoom(a_host, a_prefix + "_research_closed.png", "the research screen");
}

// The deck terminal opens the deck overview over the room, listing the faction's decks.
void CheckDeckTerminal(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
                       const std::string& a_prefix) {
    Click(a_host, 620, 240);
    const vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    Check(RunUntil(a_host,
                   [&] {
                       decks =
                           a_engine.FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
                       return decks != nullptr && decks->Window() != nullptr &&
                              decks->WindowView()->Object().ActiveInHierarchy();
                   }),
          "a click on the deck terminal's marker opens the deck overview");
    a_host.Run(10);
    const std::string shotPath = a_prefix + "_decks.png";
    Check(Shoot(a_host, shotPath), "the deck overview screenshot is written");
    {
        const Screenshot shot(shotPath);
        Check(shot.Loaded() && shot.Is(700, 300, kDeckWindow), "the deck overview window is drawn");
        Check(shot.Loaded() && shot.Is(15, 300, kDeckRow), "a deck's row is drawn");
        Check(shot.Loaded() && shot.Count({20, 420, 100, 100}, Bright) > 30,
              "the row's unit cards are drawn with their names");
        Check(shot.Loaded() && shot.Is(590, 500, kDeckBuild),
              "the build button is drawn below the top bar");
    }
    CheckBackToRoom(a_host, a_prefix + "_decks_closed.png", "the deck overview");
}

int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    platform::ManualClock clock(StartTicks());
    platform::IClock* previousClock = platform::SetClock(&clock);

    platform::Engine engine;
    vandrel::base::scenes::RegisterBaseRoomScenes(engine);
    RegisterStandIn(engine, "MissionMap");
    vandrel::RegisterContentScenes(engine);
    vandrel::crafting::scenes::RegisterCraftingScenes(engine);
    vandrel::researchsystem::scenes::RegisterResearchOverviewScene(engine);
    vandrel::decksystem::scenes::RegisterDeckOverviewScene(engine);
    vandrel::iapsytem::scenes::RegisterRadBuyWindowScene(engine);
    RegisterStandIn(engine, "CampaignSelection");
    const Key& factionKey = vandrel::unit::Keys::Faction().Faction;
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        factionKey, vandrel::unit::Keys::Faction().Council);

    platform::sdl::HostOptions options;
    options.title = "Vandrel headquarters";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        platform::SetClock(previousClock);
        return kSkipped;
    }

    Check(AddDialogTemplates(engine), "the dialog templates are in place");
    Check(StartDialogs([&host](auto a_condition) { return RunUntil(*host, a_condition, 60); }),
          "the dialog system starts");
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("BaseRoomController"), false,
                                                               kel::scene::PushMode::Additive);
    Check(RunUntil(*host, [&load] { return load->Completed(); }) && !load->Failed(),
          "the headquarters loads");
    auto* entry = engine.FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
    Check(entry != nullptr && entry->Controller() != nullptr && entry->RoomView() != nullptr,
          "the room controller is made and the room bound to its view");
    if (entry == nullptr || entry->Controller() == nullptr || entry->Room() == nullptr) {
        platform::SetClock(previousClock);
        return 0;
    }
    const auto& bar = entry->Controller()->BaseUI();
    const auto& room = entry->Room();
    Check(bar->BaseStateManager() != nullptr, "the top bar shows the Council's state");

    const std::string first = a_prefix + "_room.png";
    Check(Shoot(*host, first), "the room screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(first);
        Check(shot.Loaded(), "the room screenshot has the window's size");
        if (shot.Loaded()) {
            Check(shot.Is(400, 150, kBridge), "the default setting, the bridge, is drawn");
            Check(shot.Is(545, 550, kBar), "the top bar is drawn");
            Check(shot.Is(12, 552, kBack), "the back button is drawn");
            Check(shot.Is(108, 224, kMarker) && shot.Is(328, 344, kMarker) &&
                      shot.Is(548, 224, kMarker),
                  "a marker is drawn at each terminal's screen point");
            Check(shot.Count({550, 570, 110, 26}, Bright) > 10, "the balance is drawn");
            Check(shot.Count({290, 555, 250, 30}, Bright) > 30, "the clock is drawn");
        }
    }
    Check(bar->DateTime()->Text() == "<mspace=0.3em>5360 04-30 10:00:00</mspace>",
          "the clock reads 3333 years, 3 months and 33 days on: " + bar->DateTime()->Text());
    Check(room->CurrentSetting() != nullptr && room->CurrentSetting()->Id().FullPath() == "Bridge",
          "the bridge is the current setting");

    clock.AdvanceSeconds(15);
    Check(RunUntil(*host, [&bar] { return bar->RadViewFrame()->ProgressMask()->Fill() > 0.4F; }),
          "the income fills half way in 15 seconds");
    const std::string filling = a_prefix + "_income.png";
    Check(Shoot(*host, filling), "the income screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(filling);
        const int area = 122 * 52;
        const int filled = shot.Loaded() ? shot.Count({670, 544, 122, 52}, Mask) : 0;
        Check(filled > area / 5 && filled < area * 4 / 5,
              "the income mask is drawn part filled: " + std::to_string(filled) + " of " +
                  std::to_string(area));
    }

    // A swipe to the left across the room.
    PushMouse(SDL_MOUSEMOTION, 650, 150);
    host->Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, 650, 150);
    host->Run(1);
    for (int step = 1; step <= 10; ++step) {
        PushMouse(SDL_MOUSEMOTION, 650.0F - 50.0F * static_cast<float>(step), 150);
        host->Run(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, 150, 150);
    host->Run(2);
    Check(room->CurrentSetting()->Id().FullPath() == "Hangar",
          "a swipe to the left shows the previous setting");
    const std::string swiped = a_prefix + "_swiped.png";
    Check(Shoot(*host, swiped), "the swiped screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(swiped);
        Check(shot.Loaded() && shot.Is(400, 150, kHangar) && !shot.Is(400, 150, kBridge),
              "the hangar is drawn in place of the bridge");
    }

    Click(*host, 180, 240);
    StandInEntry* missionMap = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       missionMap = FindStandIn(engine, "MissionMap");
                       return missionMap != nullptr && missionMap->shown;
                   }),
          "a click on the mission map's marker opens it");

    Click(*host, 40, 570);
    host->Run(3);
    Check(missionMap != nullptr && !missionMap->shown, "back closes the mission map");
    Check(kel::game::generic::ConfigurationSceneTransfer::Instance()->ContainsConfig(factionKey) &&
              engine.Scenes().FindScene("BaseRoomController") != nullptr,
          "the headquarters stays, its faction kept");

    CheckResearchTerminal(engine, *host, a_prefix);
    CheckDeckTerminal(engine, *host, a_prefix);

    Click(*host, 40, 570);
    Check(RunUntil(*host, [&] { return FindStandIn(engine, "CampaignSelection") != nullptr; }),
          "back again opens the campaign selection");
    Check(!kel::game::generic::ConfigurationSceneTransfer::Instance()->ContainsConfig(factionKey),
          "the faction is cleared");
    Check(
        RunUntil(*host, [&] { return engine.Scenes().FindScene("BaseRoomController") == nullptr; }),
        "the headquarters is unloaded");

    CloseWindow(host);
    platform::SetClock(previousClock);
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
