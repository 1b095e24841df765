// The deck overview in a real window: the scene "DeckOverview" built by its own builder, its
// window bound over a faction's headquarters state (the packaged user base image, 250 Rad)
// and a player's configuration database of two decks, drawn by the SDL host. The screenshot is
// checked for the window, the rows, their unit cards and stock counts (red at 0) and the build
// controls; clicks pushed into SDL's queue start a build of the first deck from its row's build
// offer, which shows the deck building frame with the deck's cards; once the build's 45 seconds
// have passed on the fake clock the frame goes, the controls are idle again and the row's
// stock count reads 1. Over the shown UI's dialogs, the new deck button shows the name dialog;
// a click in its field and an SDL text event type a name, drawn in the field, and the dialog's
// apply hands the new deck on under it. Exits 0 when every check holds, 1 when one fails,
// 77 (skipped) when there is no display to open a window on.
//
// Usage: test_deck_overview_screen SCREENSHOT_PREFIX

#include <SDL.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "content/deck/DeckEntry.h"
#include "content/ui/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "gameflow/startup/scenes/ShownUI.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "headquarters/decksystem/engine/DeckListViews.h"
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderer.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using platform::Rect;
using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::kHeight;
using screenchecks::kSkipped;
using screenchecks::kWidth;
using screenchecks::Red;
using screenchecks::Screenshot;
using screenchecks::Shoot;

// Red for the colour "Color.Red", white for every other name.
class Colors final : public kel::ui::IColorTable {
public:
    // Only one name gives red, so the pixel checks can tell a stock count at 0 from one above it.
    // Any other name, even an unknown one, gives opaque white instead of failing.
    [[nodiscard]] platform::Color FindColor(const Key& a_name) const override {
        return a_name == Key("Color.Red") ? platform::Color{1, 0, 0, 1}
                                          : platform::Color{1, 1, 1, 1};
    }
};

// Templates of the unit designs as bare units of their Rad cost ("RadCost.Level1").
class Loader final : public kel::game::unit::IUnitLoader {
public:
    // Makes the unit for a configuration on the first request and hands out the same one
    // afterwards. The match is by ConfigId alone: a second configuration object with the same id
    // gets the unit made for the first. The second key plays no part.
    kel::game::unit::ActorPtr Template(
        const std::shared_ptr<kel::game::configuration::UnitConfiguration>& a_configuration,
        const Key&) override {
        for (const auto& [id, made] : m_templates) {
            if (id == a_configuration->ConfigId()) {
                return made;
            }
        }
        // The unit has no slots, so its Rad cost comes from the one stat added below and not from
        // any equipment.
        auto unit = KObject::Make<kel::game::unit::Actor>(
            a_configuration->ConfigId(), a_configuration->UnitTypeId(),
            std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
        auto costs = KObject::Make<kel::stats::StatSet>(Key("Costs"));
        // The configuration's name decides the cost: "g" costs 20, every other name 25. A deck of
        // one "g" and one "l" therefore costs 20 + 25 = 45 Rad, the sum the build check relies on.
        costs->AddStat(std::make_shared<kel::stats::StatInt>(
            Key("RadCost.Level1"), a_configuration->ConfigName() == "g" ? 20 : 25));
        (void)unit->AddStatSet(costs);
        unit->SetUnitConfiguration(a_configuration);
        unit->SetName(Key(a_configuration->ConfigName() == "g" ? "Gladius" : "Legion"));
        // Stored only once costs, configuration and name are set, so a later request finds a
        // finished unit.
        m_templates.emplace_back(a_configuration->ConfigId(), unit);
        return unit;
    }
    // Gives null for every request: the units of this test come from Template alone.
    kel::game::unit::ActorPtr CreateOrRetrieve(
        const Key&, const std::shared_ptr<kel::game::configuration::UnitConfiguration>&,
        const Key&) override {
        return nullptr;
    }

private:
    // Pairs of configuration id and unit in the order of the first request. An id appears at most
    // once, since Template searches the list before it adds to it.
    std::vector<std::pair<Key, kel::game::unit::ActorPtr>> m_templates;
};

// The key's hash as decimal text, to be put into SQL without quotes, because the key columns of
// the configuration tables are integers.
std::string Hash(const char* a_key) {
    return std::to_string(Key(a_key).Hash());
}

// The player's configuration database: deck "Alpha" of a Gladius (20 Rad) and a Legion (25
// Rad), decks "Beta" and "Gamma" of a Gladius.
bool WriteConfigurations(const std::filesystem::path& a_path) {
    // The decks hold units by row number: deck 101 has units 1 and 2, decks 102 and 103 have unit
    // 1 only. The first row's price and its two cards in the building frame follow from these
    // DeckUnit rows, so a change here needs the checks in Run changed as well.
    const std::string script =
        "CREATE TABLE UnitConfiguration ( UnitConfigurationKey INTEGER PRIMARY KEY, "
        "UnitConfigurationName TEXT, UnitTypeKey INTEGER );"
        "CREATE TABLE UnitMount ( UnitConfigurationKey INTEGER, SlotKey INTEGER, EquipmentKey "
        "INTEGER );"
        "CREATE TABLE UnitAbility ( UnitConfigurationKey INTEGER, AbilityConfigurationId INTEGER );"
        "CREATE TABLE DeckConfiguration ( DeckConfigurationKey INTEGER PRIMARY KEY, "
        "DeckConfigurationName TEXT, HeroKey INTEGER );"
        "CREATE TABLE DeckUnit ( DeckConfigurationKey INTEGER, UnitConfigurationKey INTEGER );"
        "INSERT INTO UnitConfiguration VALUES (1, 'g', " + Hash("Council.Gladius") + "), (2, 'l', " +
        Hash("Council.Legion") + ");"
        "INSERT INTO DeckConfiguration VALUES (101, 'Alpha', " + Hash("Hero.Marcus") +
        "), (102, 'Beta', " + Hash("Hero.Marcus") + "), (103, 'Gamma', " + Hash("Hero.Marcus") +
        ");"
        "INSERT INTO DeckUnit VALUES (101, 1), (101, 2), (102, 1), (103, 1);";
    sqlite3* db = nullptr;
    // sqlite3_exec runs the statements one after another and stops at the first error, so true
    // means that all tables and rows are in place. The tables are created without IF NOT EXISTS,
    // so the file must not hold them already.
    const bool written = sqlite3_open(a_path.c_str(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed on both paths: a failed sqlite3_open can still leave a handle to release, and closing
    // a null handle does nothing.
    sqlite3_close(db);
    return written;
}

// Builds one entry per category in the given order. An empty list gives an empty model and not
// null, which is how the unit database below gets two of its three models.
kel::resource::ResourceLinksListModelPtr Model(std::initializer_list<const char*> a_categories) {
    auto model = KObject::Make<kel::resource::ResourceLinksListModel>();
    for (const char* category : a_categories) {
        (void)model->Append(KObject::Make<kel::resource::ResourceLinks>(Key(category)));
    }
    return model;
}

// A click at the middle of the object's rectangle on the screen.
void Click(platform::sdl::SdlHost& a_host, const platform::SceneObject& a_object) {
    // The rectangle is read at the moment of the click, so an object that has moved since the last
    // frame, such as a scrolled row, is hit where it stands now.
    const platform::Vector2 middle = screenchecks::Middle(a_object);
    screenchecks::Click(a_host, middle.x, middle.y);
}

// The row's part object of the name ("DeckEntry.Count").
const platform::SceneObject* Part(const platform::SceneObject& a_row, const std::string& a_name) {
    return screenchecks::PartNamed(a_row, a_name);
}

// A null object and an object without a text widget both read as "(none)". That equals neither "0"
// nor "1", so a missing count fails its check instead of ending the test with a crash.
std::string TextOf(const platform::SceneObject* a_object) {
    const auto* text =
        a_object != nullptr ? a_object->GetBehavior<platform::TextWidget>() : nullptr;
    return text != nullptr ? text->Text() : "(none)";
}

// Asks for the state in the hierarchy, so an object under a hidden parent counts as inactive too.
// Null counts as inactive.
bool Active(const platform::SceneObject* a_object) {
    return a_object != nullptr && a_object->ActiveInHierarchy();
}

// Null gives a rectangle of zeros, so the result of a part lookup can be passed in directly.
Rect ScreenRect(const platform::SceneObject* a_object) {
    return a_object != nullptr ? platform::RectTransform::ScreenRectOf(*a_object) : Rect{};
}

// Works as one long session: each step starts from the state the step before left, so the clicks
// can't be reordered. A failed Check does not change the value returned here; only the skip and
// the early exits return something other than 0.
int Run(const std::string& a_prefix, const std::filesystem::path& a_folder) {
    const std::filesystem::path data = a_folder / "data";
    const std::filesystem::path resources = a_folder / "resources";
    // copy_file makes no folders, so the DB folder under the resources has to exist before the
    // loop below. It also throws when the target is already there, which a newly made folder rules
    // out.
    std::filesystem::create_directories(data / "DB");
    std::filesystem::create_directories(resources / "DB");
    for (const char* image : {"CouncilUserBase", "CouncilResearch", "Translations"}) {
        std::filesystem::copy_file(std::filesystem::path(VANDREL_PACKAGED_RESOURCES) / "DB" /
                                       (std::string(image) + ".db"),
                                   resources / "DB" / (std::string(image) + ".db"));
    }
    // Both paths are set before the engine and the headquarters controller exist, so nothing those
    // load is looked up in a folder set earlier.
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(resources);
    const std::filesystem::path configurations = a_folder / "UserConfiguration.db";
    Check(WriteConfigurations(configurations), "the configuration database is written");

    platform::ManualClock clock;
    // The manual clock starts at the present time. The build's duration is later passed by moving
    // this clock, so the test does not wait 45 real seconds.
    clock.Set(platform::NowTicks());
    platform::IClock* previousClock = platform::SetClock(&clock);
    platform::ResetQuit();
    int result = 0;
    {
        platform::Engine engine;
        auto colors = std::make_shared<Colors>();
        // The scope is a named object and so lasts to the end of the block, past the last
        // screenshot. The table is passed as a raw pointer together with its shared owner.
        const kel::ui::InstalledColorTable::Scope installedColors{{colors.get(), colors}};
        // The builder has to be registered first, because the load below asks for the scene by its
        // name.
        vandrel::decksystem::scenes::RegisterDeckOverviewScene(engine);

        platform::sdl::HostOptions options;
        options.title = "Vandrel deck overview";
        // The fixed points used further down, such as (575, 300) and the drag at x 290, fit this
        // window size only.
        options.width = kWidth;
        options.height = kHeight;
        options.softwareRendering = true;
        std::string error;
        std::unique_ptr<platform::sdl::SdlHost> host =
            platform::sdl::SdlHost::Open(engine, options, error);
        // No window means no display to test on, which counts as skipped and not as failed. This
        // path leaves before the end of the function, so it puts the previous clock back itself.
        if (host == nullptr) {
            std::printf("SKIP: %s\n", error.c_str());
            platform::SetClock(previousClock);
            return kSkipped;
        }

        // Handed over before the scene and the controller are loaded, so the faction is there for
        // whichever of them asks. It is the same faction the window is shown for later.
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 Key("Council"));
        const auto load =
            engine.Scenes().LoadSceneAsync("DeckOverview", platform::LoadSceneMode::Additive);
        // Runs frames until the load is done, at most 120 of them, so a load that stalls fails the
        // next check instead of hanging the test.
        for (int frame = 0; frame < 120 && !load->IsDone(); ++frame) {
            host->Run(1);
        }
        Check(load->IsDone(), "the scene DeckOverview loads");
        auto* controller = engine.CreateObject("BaseResourceController")
                               ->AddBehavior<vandrel::base::BaseResourceController>();
        (void)controller->LoadProgressSystem();
        const auto state = controller->BaseStateManager();
        // The 250 Rad are the starting point of the later sum: after the build of a deck for 45
        // Rad, 205 must be left.
        Check(state != nullptr && state->RadManager()->Rad() == 250,
              "the faction's headquarters state holds its 250 Rad");
        auto* entry = engine.FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
        Check(entry != nullptr && entry->WindowView() != nullptr,
              "the scene's entry holds the window's view");
        // All steps below go through the state and the window's view, so the test ends here when
        // one of them is null.
        if (state == nullptr || entry == nullptr || entry->WindowView() == nullptr) {
            return 1;
        }

        // The shown UI as the start-up gives it, so the window takes its dialogs' views.
        (void)vandrel::startup::scenes::AddShownUITemplates(engine);
        auto* showSystem = kel::game::ui::UIDynamicShowSystem::Instance();
        auto* dialogSystem = kel::game::ui::UIDialogSystem::Instance();
        bool shownUI = showSystem != nullptr && dialogSystem != nullptr;
        // The show system is started first and the dialog system after it, each with up to 20
        // frames. The flag stays true only when both have completed, and a missing system fails
        // the same check without being called.
        if (shownUI) {
            const auto& keys = vandrel::ui::Keys::Resources();
            const auto shows = showSystem->Init(
                kel::basic::renderer::ScreenConfig::Oriented(keys.Canvas), keys.UI);
            for (int frame = 0; frame < 20 && !shows->Completed(); ++frame) {
                host->Run(1);
            }
            const auto dialogs =
                dialogSystem->Init(vandrel::ui::Keys::MessageArea().DialogArea, keys.UI,
                                   {keys.DialogOkay, keys.DialogApplyRevert, keys.DialogTextInput});
            for (int frame = 0; frame < 20 && !dialogs->Completed(); ++frame) {
                host->Run(1);
            }
            shownUI = shows->Completed() && dialogs->Completed();
        }
        Check(shownUI, "the shown UI's dialogs start");

        // Units and decks are read through this one database object. The deck database also takes
        // the unit database, so the units have to be set up first.
        auto db = std::make_shared<kel::db::sqlite::SqliteDatabase>(configurations.string());
        auto units = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
            db, Model({"Council.Gladius", "Council.Legion"}), Model({}), Model({}),
            Key("UnitConfiguration"));
        auto decks = std::make_shared<kel::game::configuration::DeckConfigurationDB>(
            db, units, Key("DeckConfiguration"));
        auto window = KObject::Make<vandrel::decksystem::DeckOverviewWindow>(
            Key("DeckOverviewWindow"), nullptr, decks, std::make_shared<Loader>(), nullptr,
            nullptr, state);
        // The window is bound to its view before it is shown, and two frames then run, so the rows
        // exist and have their places when they are counted and measured.
        entry->WindowView()->SetComponent(window);
        window->Show(Key("Council"));
        host->Run(2);

        const platform::SceneObject& windowObject = entry->WindowView()->Object();
        const platform::SceneObject* list = Part(windowObject, "DeckList");
        const auto* listView =
            list != nullptr ? list->GetBehavior<kel::ui::engine::AbstractListControlKBehavior>()
                            : nullptr;
        Check(listView != nullptr && listView->Items().size() == 3U,
              "the deck list shows a row per deck");
        // The rows at index 0 and 2 are used below, so any other number of rows ends the test
        // before an index can run past the list.
        if (listView == nullptr || listView->Items().size() != 3U) {
            return 1;
        }
        // The row of deck "Alpha", as the price of 45 Rad confirms. The parts looked up here are
        // used again after the build, when the same count object must read 1.
        const platform::SceneObject& first = listView->Items()[0].view->Object();
        const platform::SceneObject* count = Part(first, "DeckEntry.Count");
        const platform::SceneObject* buildOffer = Part(first, "DeckEntry.Build");
        const platform::SceneObject* buildButton = Part(windowObject, "BuildButton");
        const platform::SceneObject* frame = Part(windowObject, "DeckBuildingFrame");

        const std::string firstShot = a_prefix + "_idle.png";
        Check(Shoot(*host, firstShot), "the first screenshot is written: " + host->ScreenshotError());
        {
            const Screenshot shot(firstShot);
            Check(shot.Loaded(), "the screenshot has the window's size");
            if (shot.Loaded()) {
                // This point lies to the right of the list, whose strip in the clipping check
                // further down runs from x 15 to 565, so the window's own colour shows here and no
                // row covers it.
                Check(shot.Is(575, 300, {0.10F, 0.12F, 0.16F, 1.0F}), "the window is drawn");
                const Rect row = ScreenRect(&first);
                // The offsets pick a spot of bare row background. A part moved over that spot
                // would change the colour and fail the check even though the row is drawn.
                Check(shot.Is(static_cast<int>(row.x + 555), static_cast<int>(row.y + 150),
                              {0.20F, 0.26F, 0.36F, 1.0F}),
                      "the first row is drawn");
                Check(shot.Count(ScreenRect(Part(first, "DeckEntry.Name")), Bright) > 30,
                      "the first row's name is drawn");
                Check(shot.Count(ScreenRect(count), Red) > 20,
                      "the first row's stock count is drawn red at 0");
                // Screen points count up from the bottom, so Top() - 125 lies 125 pixels below the
                // upper edge of the cards, 4 pixels in from the left.
                const Rect cards = ScreenRect(Part(first, "DeckEntry.Cards"));
                Check(shot.Is(static_cast<int>(cards.x + 4), static_cast<int>(cards.Top() - 125),
                              {0.32F, 0.38F, 0.50F, 1.0F}),
                      "the first row's unit cards are drawn");
                const Rect build = ScreenRect(buildButton);
                Check(shot.Is(static_cast<int>(build.x + 5), static_cast<int>(build.y + 5),
                              {0.15F, 0.55F, 0.25F, 1.0F}),
                      "the build button is drawn");
                Check(!Active(frame), "no building frame while nothing is built");
            }
        }
        Check(TextOf(count) == "0", "the first row's stock count reads 0");
        // Over the headquarters the top bar covers the screen's top 60 pixels.
        Check(ScreenRect(Part(first, "DeckEntry.Name")).Top() <= 540.0F,
              "the first row's name stands below the headquarters' top bar");

        // The order of the two clicks matters: the build button brings up the offers in the rows,
        // and only then is there an offer to click.
        Click(*host, *buildButton);
        Check(Active(buildOffer), "the build button shows the rows' build offers");
        Click(*host, *buildOffer);
        // Alpha holds a unit of 20 and one of 25 Rad, so 45 are taken and 250 - 45 = 205 remain.
        // Beta or Gamma would cost 20 and leave 230, so the sum also shows that the right deck is
        // built.
        Check(state->DeckStockManager()->IsProgressing() && state->RadManager()->Rad() == 205,
              "the row's build offer starts the build of its deck for 45 Rad");
        Check(Active(frame) && !Active(buildButton), "the building frame takes the build controls' place");
        const std::string buildingShot = a_prefix + "_building.png";
        Check(Shoot(*host, buildingShot), "the building screenshot is written");
        {
            const Screenshot shot(buildingShot);
            if (shot.Loaded()) {
                const Rect shown = ScreenRect(frame);
                Check(shot.Is(static_cast<int>(shown.x + 100), static_cast<int>(shown.y + 70),
                              {0.16F, 0.20F, 0.28F, 1.0F}),
                      "the building frame is drawn");
                Check(shot.Count(ScreenRect(Part(*frame, "Frame.Name")), Bright) > 30,
                      "the building frame shows the deck's name");
            }
        }
        Check(window->DeckBuildingFrame()->Cards().size() == 2U,
              "the building frame holds a card per unit of the deck");

        // One second more than the build's 45, so the end is clearly passed and not just met.
        clock.AdvanceSeconds(46.0);
        // Moving the clock does not redraw the row by itself, so frames are run until the count
        // reads 1, or 300 have passed. The clock stands still meanwhile.
        for (int frameRun = 0; frameRun < 300 && TextOf(count) != "1"; ++frameRun) {
            host->Run(1);
        }
        Check(TextOf(count) == "1", "after the build's time the row's stock count reads 1");
        Check(!Active(frame) && Active(buildButton), "the build controls are idle again");
        const std::string doneShot = a_prefix + "_built.png";
        Check(Shoot(*host, doneShot), "the built screenshot is written");
        {
            const Screenshot shot(doneShot);
            if (shot.Loaded()) {
                // Both halves are needed: no red pixel would also be true of a count that isn't
                // drawn at all, so bright pixels must be there as well.
                Check(shot.Count(ScreenRect(count), Red) == 0 &&
                          shot.Count(ScreenRect(count), Bright) > 20,
                      "the stock count is drawn no longer red");
            }
        }

        // The rows below the list's end come into view by a drag up the list.
        const Rect shownList = ScreenRect(list);
        const platform::SceneObject& third = listView->Items()[2].view->Object();
        // With y counting up, a smaller y means that the row's lower edge is under the list's, so
        // the row is at least partly cut off before the drag.
        Check(ScreenRect(&third).y < shownList.y, "the third row starts below the list's end");
        // The pointer is first moved to the starting point and then pressed, with a frame between,
        // so the press lands on the list and not where the last click left the pointer.
        screenchecks::PushMouse(SDL_MOUSEMOTION, 290, 100);
        host->Run(1);
        screenchecks::PushMouse(SDL_MOUSEBUTTONDOWN, 290, 100);
        host->Run(1);
        for (int step = 1; step <= 10; ++step) {
            // Ten steps of 40 pixels lead from 140 to 500, a drag of 400 pixels in all. The last
            // step ends where the button is released, so the release adds no movement.
            const float y = 100.0F + 40.0F * static_cast<float>(step);
            screenchecks::PushMouse(SDL_MOUSEMOTION, 290, y);
            host->Run(1);
        }
        screenchecks::PushMouse(SDL_MOUSEBUTTONUP, 290, 500);
        host->Run(2);
        // Both edges are compared, so a row scrolled too far and cut off at the top fails just
        // like one still cut off at the bottom.
        Check(ScreenRect(&third).y >= shownList.y && ScreenRect(&third).Top() <= shownList.Top(),
              "a drag up the list shows the third row whole");
        const std::string scrolledShot = a_prefix + "_scrolled.png";
        Check(Shoot(*host, scrolledShot), "the scrolled screenshot is written");
        {
            const Screenshot shot(scrolledShot);
            Check(shot.Loaded() &&
                      shot.Count(ScreenRect(Part(third, "DeckEntry.Name")), Bright) > 30,
                  "the third row's name is drawn");
            // The rows' colour (0.20, 0.26, 0.36) above the list would be a row not clipped.
            const auto rowColour = [](const SDL_Color& a_color) {
                // The colour in bytes is 0.20 * 255 = 51, 0.26 * 255 = about 66 and 0.36 * 255 =
                // about 92. Each channel may be off by 3 to allow for rounding.
                return std::abs(a_color.r - 51) <= 3 && std::abs(a_color.g - 66) <= 3 &&
                       std::abs(a_color.b - 92) <= 3;
            };
            // The strip covers 2 to 10 pixels above the list's upper edge, leaving the edge itself
            // out. An unloaded screenshot fails here and can't pass as one without rows.
            Check(shot.Loaded() && shot.Count({15, shownList.Top() + 2, 550, 8}, rowColour) == 0,
                  "no row is drawn above the list");
        }

        // A new deck's name, typed into the name dialog's field by SDL text events.
        Click(*host, *Part(windowObject, "NewDeckButton"));
        const auto& nameDialog = window->NewConfigDialog();
        const platform::SceneObject* field = nullptr;
        // Other text fields may exist in the engine, so the right one is found by the input object
        // it shares with the dialog. Without a match the field stays null and the next check
        // fails.
        for (auto* view : engine.FindObjectsOfType<kel::ui::engine::TextInputKBehavior>()) {
            if (view->TextInput() == nameDialog->Input()) {
                field = &view->Object();
            }
        }
        Check(nameDialog->ObjectEnabled() && field != nullptr,
              "the new deck button shows the name dialog with its text field");
        // The parent is needed as well, because the apply button is looked up beneath it.
        if (field != nullptr && field->Parent() != nullptr) {
            // The click comes before the text event so that the field is the one taking input when
            // the text arrives.
            Click(*host, *field);
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            // SDL's text event holds a fixed buffer. snprintf ends the text with a null and would
            // cut a longer name short, and the comparison below would then fail.
            std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "Bulwark Line");
            // SDL copies the event into its queue, so the local variable need not outlive the
            // call.
            SDL_PushEvent(&typed);
            host->Run(2);
            Check(nameDialog->Input()->Text() == "Bulwark Line",
                  "the typed name reaches the dialog's input");
            const std::string namedShot = a_prefix + "_named.png";
            Check(Shoot(*host, namedShot), "the named screenshot is written");
            {
                const Screenshot shot(namedShot);
                Check(shot.Loaded() && shot.Count(ScreenRect(field), Bright) > 30,
                      "the typed name is drawn in the field");
            }
            const platform::SceneObject* apply = Part(*field->Parent(), "ApplyButton");
            Check(Active(apply), "the name dialog shows its apply button");
            if (apply != nullptr) {
                Click(*host, *apply);
            }
            // The new deck arrives through the same transfer store that took the faction at the
            // start, here under the key "DeckConfiguration". A missing entry and a wrong name both
            // fail the check.
            const auto stored =
                kel::game::generic::ConfigurationSceneTransfer::Instance()
                    ->RetrieveConfig<kel::game::configuration::DBInsertDeckConfigurationPtr>(
                        Key("DeckConfiguration"));
            Check(stored != nullptr && stored->ConfigName() == "Bulwark Line",
                  "the apply hands the new deck on under the typed name");
            Check(!nameDialog->ObjectEnabled(), "the apply closes the name dialog");
        }

        // The view lets go of the window before either is destroyed. The SDL window is then closed
        // while the engine it draws still exists.
        entry->WindowView()->RemoveComponent();
        screenchecks::CloseWindow(host);
    }
    // Put back after the block, so the engine, the databases and the deck window are already gone
    // and none of them sees the time jump back to the real clock.
    platform::SetClock(previousClock);
    return result;
}

// Runs the checks in a temporary folder of their own, removed afterwards.
int RunInFolder(const std::string& a_prefix) {
    // mkdtemp needs a name that ends in six X and replaces them in place, so from then on this
    // string holds the name of the folder really made.
    std::string folder = (std::filesystem::temp_directory_path() / "vandrel-deck-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        Check(false, "a temporary folder is made");
        return 1;
    }
    const int result = Run(a_prefix, folder);
    // Run has returned by now and its databases are closed. The screenshots are written under the
    // prefix and not in this folder, so they stay for a look afterwards.
    std::filesystem::remove_all(folder);
    return result;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &RunInFolder);
}
