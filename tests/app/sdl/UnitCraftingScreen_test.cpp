// The unit crafting window in a real window: the scene stack opens "UnitCrafting" over the
// shipped content (the packaged databases of this build, in a data folder of its own) with the
// player's first Council design, drawn by the SDL host. Checked through screenshots and clicks
// pushed into SDL's queue: the slot tabs and the unit on its stage are drawn, the ability
// cards with their whole names; a click on a tab shows its equipment cards, none of them
// Vuzu's; a click on a card that is not mounted previews it on the unit, its part shown once,
// and shows the mount button; a click on mount confirms it, hides the button and moves the mounted
// marker to its card; a drag over the 3D view turns the orbit camera, so the stage is seen from
// elsewhere. Exits 0 when every check holds, 1 when one fails, 77 (skipped) when there is no
// display to open a window on.
//
// Usage: test_unit_crafting_screen SCREENSHOT_PREFIX

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ScreenChecks.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "content/StartContent.h"
#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/unit/Keys.h"
#include "core/basic/ICompleteable.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/crafting/engine/UnitCraftingWindowKBehavior.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/engine/TabControlKBehavior.h"

namespace {

using kel::structure::Key;
using screenchecks::Check;
using screenchecks::Click;
using screenchecks::PushMouse;
using screenchecks::Screenshot;
using screenchecks::Shoot;
using CardView = vandrel::ui::control::engine::EquipmentCardControlKBehavior;
using TabView = kel::ui::engine::TabControlKBehavior;
using AbilityCardView = vandrel::capability::engine::EditableAbilityCardControlKBehavior;

// The face of the crafting layout's tabs.
constexpr platform::Color kTab{0.22F, 0.26F, 0.32F, 1.0F};

// Runs single frames until the operation completes or the frames run out, and tells which.
// Completion is tested before each frame, so an operation that is already done costs none.
// Completed alone does not mean success: the scene load below is asked for Failed as well.
bool RunUntil(platform::sdl::SdlHost& a_host, const kel::basic::ICompleteable& a_operation,
              int a_frames) {
    for (int i = 0; i < a_frames && !a_operation.Completed(); ++i) {
        a_host.Run(1);
    }
    return a_operation.Completed();
}

// The shown views of the kind that show a model, left to right.
template <class View>
std::vector<View*> Shown(const platform::Engine& a_engine) {
    // Views without a component are left out here, which is why callers may use KComponent of a
    // fresh result without a test. The pointers are not owned.
    std::vector<View*> shown;
    for (View* view : a_engine.FindObjectsOfType<View>()) {
        if (view->Object().ActiveInHierarchy() && view->KComponent() != nullptr) {
            shown.push_back(view);
        }
    }
    // Ordered by the left edge on the screen, so element 0 is the leftmost view. Views with the
    // same left edge come in no fixed order.
    std::sort(shown.begin(), shown.end(), [](View* a_left, View* a_right) {
        return platform::RectTransform::ScreenRectOf(a_left->Object()).x <
               platform::RectTransform::ScreenRectOf(a_right->Object()).x;
    });
    return shown;
}

// The player's first design of a Council unit type.
kel::game::configuration::UnitConfigurationPtr FirstCouncilDesign() {
    // Needs the controller's Init to have run. Takes the first design, in the order of the
    // database, whose type matches one of the faction's types, and gives null when none does.
    const auto* crafting = vandrel::crafting::CraftingController::Instance();
    const auto& types =
        vandrel::unit::Keys::UnitTypes::FactionUnits(vandrel::unit::Keys::Faction().Council);
    for (const auto& [id, design] : crafting->UnitConfigurationDB()->UnitConfigurations()) {
        for (const Key& type : types) {
            // The design's type id is compared with the faction key stripped of its namespace; the
            // full key is not what is matched here.
            if (design->UnitTypeId() == type.NamespaceLess()) {
                return design;
            }
        }
    }
    return nullptr;
}

// True when the card's mounted marker, the strip along its top, is drawn.
bool Marked(const Screenshot& a_shot, const CardView& a_card) {
    // Samples one pixel at the card's middle, 5 below its top edge: a card from y 100 to 220 is
    // read at y 215. The caller must have tested Loaded, since the pixel read does not.
    const platform::Rect card = platform::RectTransform::ScreenRectOf(a_card.Object());
    return a_shot.Is(static_cast<int>(card.x + card.width / 2.0F),
                     static_cast<int>(card.Top()) - 5, vandrel::crafting::scenes::kMountedMarker);
}

// Goes through the window's steps in order, each building on the state the one before left: open,
// pick a tab, preview, mount, drag. Where a later step would have nothing to work on, it returns 0
// early; the failed check before it has already been counted, so Main still exits with 1.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::error_code ignored;
    // A failure to remove the old folder is passed over through the error code, while
    // create_directories on the next line throws when it fails.
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES);
    kel::StartLibrary();

    // Must outlive the host that is opened on it; being declared first, it is destroyed last.
    platform::Engine engine;
    Check(heroselectiontest::AddShownUITemplates(engine), "the shown UI's templates are in place");
    vandrel::StartContent(engine);
    platform::sdl::HostOptions options;
    options.title = "Vandrel unit crafting";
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
    // The pointer returned by the start call is a temporary that lives until the whole statement
    // ends, so the reference RunUntil holds stays valid through all its frames.
    Check(RunUntil(*host, *heroselectiontest::StartShownUI(engine), 30), "the shown UI starts");
    Check(RunUntil(*host, *heroselectiontest::StartButtons(), 30), "the buttons are loaded");
    // The scenes are registered before the push below asks for "UnitCrafting" by its key.
    vandrel::crafting::scenes::RegisterCraftingScenes(engine);
    vandrel::crafting::scenes::RegisterUnitConfigurationOverviewScene(engine);
    vandrel::crafting::scenes::RegisterUnitCraftingScene(engine);

    // Comes before the search for a design, which reads the controller's database.
    vandrel::crafting::CraftingController::Instance()->Init();
    const auto design = FirstCouncilDesign();
    Check(design != nullptr, "the player has a Council design");
    if (design == nullptr) {
        return 0;
    }
    // The faction and the design are handed over through this store, so both must be in it before
    // the scene is pushed.
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Key("Council"));
    store->InsertConfig(kel::game::unit::Keys::Configuration().TransferredConfiguration, design);
    // Kept in a variable because it is asked twice, for completion and then for failure.
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("UnitCrafting"), false,
                                                               kel::scene::PushMode::Single);
    Check(RunUntil(*host, *load, 240) && !load->Failed(), "the unit crafting window opens");
    // Each step falls back to null when the one before gave nothing, so the single check of the
    // unit below covers the entry and the window too.
    auto* entry = engine.FindObjectOfType<vandrel::crafting::UnitCraftingSceneEntry>();
    const auto window = entry != nullptr ? entry->Window() : nullptr;
    const auto unit = window != nullptr ? window->Configurator()->Current() : nullptr;
    Check(unit != nullptr, "a live unit of the design is crafted");
    if (unit == nullptr) {
        return 0;
    }
    // Either the view or its shape may be null here; the check of the drawn unit further down
    // fails in that case instead of reading through it.
    auto* unitView = vandrel::crafting::CraftingController::Instance()->UnitLoader()
                         ->RetrieveKBehavior(unit);
    const platform::WorldShape* unitShape =
        unitView != nullptr ? unitView->Object().GetBehavior<platform::WorldShape>() : nullptr;

    // Taken once and used again below: for the drawn tabs and then for the click on the leftmost
    // one.
    const std::vector<TabView*> tabs = Shown<TabView>(engine);
    Check(tabs.size() == unit->SupportedSlots().size(), "a tab per slot of the unit is shown");
    const std::string opened = a_prefix + "_opened.png";
    Check(Shoot(*host, opened), "the opened screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(opened);
        Check(shot.Loaded(), "the screenshot has the window's size");
        if (shot.Loaded()) {
            for (TabView* tab : tabs) {
                const platform::Rect rect = platform::RectTransform::ScreenRectOf(tab->Object());
                // Reads a pixel 3 in from the lower left corner of the tab: a tab at x 120.6 is
                // read at x 123.
                Check(shot.Is(static_cast<int>(rect.x) + 3, static_cast<int>(rect.y) + 3, kTab),
                      "the tab " + tab->KComponent()->Id().FullPath() + " is drawn");
            }
            // ShapePixels looks 10 pixels each way from the unit's screen point, a square of 21 by
            // 21 or 441 pixels, of which more than 100 must have the shape's colour.
            Check(unitShape != nullptr && screenchecks::ShapePixels(engine, shot, *unitShape) > 100,
                  "the unit is drawn on its stage");
        }
    }
    // The ability cards show their abilities' whole names, however narrow the card.
    std::size_t named = 0;
    // The name is looked up as the part called after its card, so a card "A" has its text in
    // "A.Name". Cards without such a text, or with an empty one, are passed over and not counted.
    for (AbilityCardView* card : Shown<AbilityCardView>(engine)) {
        const platform::SceneObject* name =
            screenchecks::PartNamed(card->Object(), card->Object().Name() + ".Name");
        const auto* text = name != nullptr ? name->GetBehavior<platform::TextWidget>() : nullptr;
        if (text == nullptr || text->Text().empty()) {
            continue;
        }
        ++named;
        const platform::PlacedText placed = text->Place();
        // The layout as placed is asked rather than the screenshot: a text cut short carries the
        // truncated mark, and a text without a layout fails too.
        Check(placed.layout != nullptr && !placed.layout->truncated,
              "the ability card shows its whole name: " + text->Text());
    }
    // Without this count the loop above would pass when it found no named card at all.
    Check(named > 0, "the design's abilities are shown on their cards");
    // The steps below use tabs[0], so an empty list ends the run here.
    if (tabs.empty()) {
        return 0;
    }

    // A tab shows its slot's equipment; a card that is not mounted is previewed on the unit.
    const platform::Vector2 tabAt = platform::RectTransform::ScreenRectOf(tabs[0]->Object()).Center();
    // Click moves, presses and releases with frames between and runs two more after the release,
    // so the window has had time to react when the cards are gathered.
    Click(*host, tabAt.x, tabAt.y);
    // The component is tested anew, because the click has run frames since the tabs were gathered.
    // A component that is not a UIItem also ends up as null.
    const auto slot = window->SlotOf(tabs[0]->KComponent() != nullptr
                                         ? std::dynamic_pointer_cast<kel::ui::UIItem>(
                                               tabs[0]->KComponent())
                                         : nullptr);
    // Gathered only after the click, since the cards shown depend on the chosen tab.
    std::vector<CardView*> cards = Shown<CardView>(engine);
    Check(slot != nullptr && !cards.empty(), "a click on the tab shows the slot's equipment");
    // A Council unit is offered Council's equipment, never Vuzu's.
    for (CardView* card : cards) {
        const auto control =
            std::dynamic_pointer_cast<vandrel::ui::control::EquipmentCardControl>(card->KComponent());
        const auto equipment =
            control != nullptr
                ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(control->Payload())
                : nullptr;
        const std::string name = equipment != nullptr && equipment->Resources() != nullptr
                                     ? equipment->Resources()->Category().FullPath()
                                     : std::string();
        // rfind with position 0 tests the prefix only: "Vuzu.A" gives 0 and fails, while
        // "Council.A" gives npos and passes.
        Check(name.rfind("Vuzu.", 0) != 0, "the Council unit's card is Council's: " + name);
    }
    // The leftmost card whose component is not the slot's mounted one. A mounted card would not
    // do, as clicking it could not show a change of equipment.
    CardView* other = nullptr;
    for (CardView* card : cards) {
        if (card->KComponent() != window->MountedCard(slot)) {
            other = card;
            break;
        }
    }
    Check(other != nullptr, "the slot offers equipment that is not mounted");
    if (other == nullptr || slot == nullptr) {
        return 0;
    }
    // Remembered before the click, as both the preview and the mounted equipment are compared with
    // it later.
    const auto chosen = std::dynamic_pointer_cast<kel::game::crafting::Equipment>(
        std::dynamic_pointer_cast<vandrel::ui::control::EquipmentCardControl>(other->KComponent())
            ->Payload());
    // Looked up before anything is mounted, because MountedCard is expected to answer differently
    // afterwards. It stays null when no shown card is mounted, and the marker checks below allow
    // for that.
    CardView* mountedBefore = nullptr;
    for (CardView* card : cards) {
        if (card->KComponent() == window->MountedCard(slot)) {
            mountedBefore = card;
        }
    }
    const platform::Vector2 cardAt = platform::RectTransform::ScreenRectOf(other->Object()).Center();
    Click(*host, cardAt.x, cardAt.y);
    // Looks at the live unit, which takes the preview; the confirmed equipment is looked for on
    // the mirrored unit after the click on mount.
    Check(unit->Slot(slot) == chosen, "a tap on the card previews it on the unit");
    {
        // The part's shape is labelled with the name after the faction's.
        const std::string category =
            chosen != nullptr && chosen->Resources() != nullptr
                ? chosen->Resources()->Category().FullPath()
                : std::string();
        // Cuts the text up to the first dot: "Council.A" becomes "A". Without a dot, find gives
        // npos, adding 1 wraps to 0 and the whole text is kept.
        const std::string label = category.substr(category.find('.') + 1);
        int shown = 0;
        for (const platform::WorldShape* shape : engine.FindObjectsOfType<platform::WorldShape>()) {
            shown += shape->Object().ActiveInHierarchy() && shape->Label() == label ? 1 : 0;
        }
        // Exactly one is wanted: 0 means the part is not shown, 2 that it is on the stage twice.
        // Shapes on inactive objects do not count.
        Check(shown == 1, "the previewed part shows once on the stage: " + label + " shown " +
                              std::to_string(shown) + " times");
    }
    auto* mountView = entry->Window() != nullptr
                          ? engine.FindObjectOfType<vandrel::crafting::engine::UnitCraftingWindowKBehavior>()
                          : nullptr;
    auto* mount = mountView != nullptr ? mountView->MountButtonView() : nullptr;
    Check(mount != nullptr && window->MountButton()->ObjectEnabled(), "the mount button is offered");
    const std::string previewed = a_prefix + "_previewed.png";
    // Taken before mount is clicked, while the preview and the old marker are still to be seen
    // together.
    Check(Shoot(*host, previewed), "the preview screenshot is written: " + host->ScreenshotError());
    if (mount != nullptr) {
        const Screenshot shot(previewed);
        const platform::Rect button = platform::RectTransform::ScreenRectOf(mount->Object());
        Check(shot.Loaded() && shot.Is(static_cast<int>(button.x) + 3,
                                       static_cast<int>(button.y) + 3,
                                       heroselectiontest::kSelectButton),
              "the mount button is drawn");
        if (mountedBefore != nullptr) {
            Check(shot.Loaded() && Marked(shot, *mountedBefore) && !Marked(shot, *other),
                  "the mounted card is marked, the previewed one is not");
        }
        // The click comes after the checks on the screenshot. If there is no button view it is
        // left out, and the check of the mirrored unit then reports that nothing was mounted.
        const platform::Vector2 at = button.Center();
        Click(*host, at.x, at.y);
    }
    Check(window->MirroredUnit() != nullptr && window->MirroredUnit()->Slot(slot) == chosen,
          "a click on mount confirms the equipment");
    Check(!window->MountButton()->ObjectEnabled(), "the mount button goes once mounted");
    const std::string mounted = a_prefix + "_mounted.png";
    Check(Shoot(*host, mounted), "the mounted screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(mounted);
        // The same two cards as before the mount, with their places read afresh; the marker must
        // be on the new card and gone from the old one.
        Check(shot.Loaded() && Marked(shot, *other) &&
                  (mountedBefore == nullptr || !Marked(shot, *mountedBefore)),
              "the marker moves to the mounted card");
    }

    // A drag over the 3D view turns the orbit camera: the stage is seen from elsewhere.
    const std::vector<std::pair<int, int>> before =
        screenchecks::ShapePoints(engine, "StageMarker");
    // The still picture and the marker points above must both be taken before the first mouse
    // event of the drag, as they are what the turned view is compared with.
    const std::string still = a_prefix + "_before_drag.png";
    Check(Shoot(*host, still), "the screenshot before the drag is written");
    const float y = 400.0F;
    float x = 450.0F;
    // The pointer is brought to the start point first and given a frame, so that the press lands
    // where the pointer already is.
    PushMouse(SDL_MOUSEMOTION, x, y);
    host->Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    host->Run(1);
    // Ten moves of 10 carry the pointer from x 450 to 550 at the same height, with a frame after
    // each so that they arrive as separate steps and not as one jump.
    for (int step = 0; step < 10; ++step) {
        x += 10.0F;
        PushMouse(SDL_MOUSEMOTION, x, y);
        host->Run(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    host->Run(3);
    const std::vector<std::pair<int, int>> after = screenchecks::ShapePoints(engine, "StageMarker");
    // The points are sorted and rounded to pixels, so the order in which the shapes are found does
    // not matter, and the lists differ only if a marker moved on the screen. Without a main camera
    // both lists are empty and the sizes fail.
    Check(before.size() == 4U && after.size() == 4U && before != after,
          "the drag turns the camera around the unit");
    const std::string turned = a_prefix + "_turned.png";
    Check(Shoot(*host, turned), "the turned screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot first(still);
        const Screenshot second(turned);
        if (first.Loaded() && second.Loaded()) {
            // Compares every second pixel in both directions over part of the view, 118 rows of
            // 225 or 26550 samples. Any difference in red, green or blue counts; alpha is left
            // out.
            int changed = 0;
            for (int py = 300; py < 535; py += 2) {
                for (int px = 330; px < 780; px += 2) {
                    const SDL_Color a = first.At(px, py);
                    const SDL_Color b = second.At(px, py);
                    changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
                }
            }
            Check(changed > 20, "the screenshots show the stage turned");
        }
    }

    // The host is closed before its data folder is removed, and the pointer is null from here on.
    screenchecks::CloseWindow(host);
    std::filesystem::remove_all(data, ignored);
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
