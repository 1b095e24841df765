// The standard looks of buttons and dialogs with the game's texts, icons and colours; the icon
// store that serves the icons; and the text input dialog whose typed name stays the player's
// own text on its way into the configuration store and onto a deck row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "content/ContentUITest.h"
#include "content/deck/DeckEntry.h"
#include "content/ui/DefaultButtons.h"
#include "content/ui/DefaultDialogs.h"
#include "content/ui/TextInputDialog.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/GraphicalTextButton.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::ui::DefaultButtons;
using vandrel::ui::DefaultDialogs;
using vandrel::ui::TextInputDialog;
using vandrel::ui::UIResourceController;

// Checks the icon store, the looks of buttons and dialogs, and the path of a typed name from the
// input dialog through the database to a deck row. Pictures are added as assets first, then the
// store registers the icons, and after that a look can find its icon, so the tests keep this
// order. Failed registrations and failed lookups are counted by their log lines, which makes the
// order of the lookups matter too. The test of the typed name works without icons and writes to a
// database file of its own.
class DefaultLooksTest : public contenttest::ContentUITest {
protected:
    // The crafting icons' pictures, all but "UI.Modify", registered with the icon store.
    void RegisterIcons() {
        for (const char* icon :
             {"UI.Delete", "UI.Add", "UI.Save", "UI.Error", "UI.Mount", "UI.Detail"}) {
            // The asset's name is the icon's key plus ".UIIcon", while the picture is named after
            // its file. "UI.Delete" thus becomes the asset "UI.Delete.UIIcon" with the picture
            // "UI.Delete.png", and the tests compare that picture name to see that a key leads to
            // its own icon.
            AddAsset(std::string(icon) + ".UIIcon",
                     std::make_shared<platform::Picture>(std::string(icon) + ".png", 2, 2));
        }
        (void)UIResourceController::Instance().InitCraftingResources();
    }
    // The category of the icon an image shows: the icon's key; "-" for none.
    static std::string IconOf(const kel::ui::Image& a_image) {
        // An image without an icon has a null resource id, so it is tested before its category is
        // read. The "-" lets a table of cases expect "no icon" as plain text.
        return a_image.ResourceId() != nullptr ? a_image.ResourceId()->Category().FullPath() : "-";
    }
};

TEST_F(DefaultLooksTest, TheIconStoreRegistersTheCraftingIconsOnceAndServesThemByKey) {
    RegisterIcons();
    EXPECT_EQ(LinesWith("UI.Modify").size(), 1U);  // no picture: logged and left out
    // The set is registered already, yet the call must still hand out a load that can be waited
    // for.
    const auto load = UIResourceController::Instance().InitCraftingResources();
    ASSERT_NE(load, nullptr);
    // The bound of 20 makes a load that never completes fail the test instead of hanging it.
    EXPECT_TRUE(StepUntil([&] { return load->Completed(); }, 20));
    // A second attempt at registering "UI.Modify" would log a second line. The count is taken
    // before Icon is asked for that key further down, since a failed lookup logs as well.
    EXPECT_EQ(LinesWith("UI.Modify").size(), 1U);

    const auto icon = UIResourceController::Instance().Icon(Key("UI.Delete"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Object()->Name(), "UI.Delete.png");
    EXPECT_EQ(UIResourceController::Instance().Icon(Key("UI.Modify")), nullptr);
    // "UI.Modify" is in the crafting set but has no picture; "UI.Attack" is not in the set at all.
    // Both end as null.
    EXPECT_EQ(UIResourceController::Instance().Icon(Key("UI.Attack")), nullptr);
}

TEST_F(DefaultLooksTest, TheMapAndHeadquartersIconSetsRegisterOnceEachWhicheverComesFirst) {
    // Every picture but that of "Mission.Pain.Research".
    for (const char* icon :
         {"Mission.Story", "Mission.Multiplayer", "Mission.Wave", "Mission.Hotseat",
          "Mission.Gain.Rad", "Mission.Gain.RadPercent", "Mission.Gain.Research",
          "Mission.Pain.Rad", "Mission.Pain.RadPercent", "UI.BuildUnit"}) {
        // The icons of both sets get their pictures up front. An icon that is null after the first
        // call is therefore one that was not registered yet, not one without a picture.
        AddAsset(std::string(icon) + ".UIIcon",
                 std::make_shared<platform::Picture>(std::string(icon) + ".png", 2, 2));
    }
    auto& store = UIResourceController::Instance();
    const auto map = store.InitMapResources();
    EXPECT_NE(store.Icon(Key("Mission.Wave")), nullptr);
    // "Mission.Hotseat" has its picture but belongs to the headquarters' set alone, so the map's
    // call must not have brought it in.
    EXPECT_EQ(store.Icon(Key("Mission.Hotseat")), nullptr);
    // The mission map came first: the headquarters still registers the icons of its own.
    const auto base = store.InitBaseResources();
    for (const char* icon : {"Mission.Story", "Mission.Hotseat", "Mission.Gain.Rad",
                             "Mission.Pain.RadPercent", "UI.BuildUnit"}) {
        // "Mission.Story" is in both sets and was registered by the map's call; the others in this
        // list come from the headquarters' call. A store that took the first call as the end of
        // all registering would fail here for every icon but "Mission.Story".
        EXPECT_NE(store.Icon(Key(icon)), nullptr) << icon;
    }
    // This lookup writes a log line itself, so it has to stay before the count: one line from the
    // registration plus one from here makes the two expected.
    EXPECT_EQ(store.Icon(Key("Mission.Pain.Research")), nullptr);
    EXPECT_EQ(LinesWith("Pain.Research").size(), 2U);  // the registration's and Icon's errors
    // Again: nothing is registered twice, and every call gives the load of all icons.
    const auto again = store.InitBaseResources();
    (void)store.InitMapResources();
    // Still two: the repeated calls did not try the icon without a picture again, which would have
    // logged a third line.
    EXPECT_EQ(LinesWith("Pain.Research").size(), 2U);
    // The load handed out by the map's call has to complete as well, although more icons were
    // registered after it was given.
    EXPECT_TRUE(
        StepUntil([&] { return map->Completed() && base->Completed() && again->Completed(); }, 20));
    EXPECT_EQ(store.Icon(Key("UI.BuildUnit"))->Object()->Name(), "UI.BuildUnit.png");
}

TEST_F(DefaultLooksTest, EachButtonLookSetsItsTextIconAndColourAndTheLastOneWins) {
    // Just two keys get a text. A label whose key has none shows the key itself, which is why the
    // table expects "Delete" for the first look but "Button.Detail" for the second.
    Texts(
        {{"English", "UI", "Button.Delete", "Delete"}, {"English", "UI", "Button.Select", "Pick"}});
    RegisterIcons();
    const struct {
        const char* name;
        void (*configure)(kel::ui::GraphicalTextButton&);
        const char* text;
        const char* icon;
        const char* color;
    } cases[] = {
        {"delete", &DefaultButtons::ConfigureDeleteButton, "Delete", "UI.Delete", "Color.Red"},
        {"detail", &DefaultButtons::ConfigureDetailButton, "Button.Detail", "UI.Detail",
         "Color.Green"},
        {"modify (no icon registered)", &DefaultButtons::ConfigureModifyButton, "Button.Modify",
         "-", "Color.Yellow"},
        {"mount", &DefaultButtons::ConfigureMountButton, "Button.Mount", "UI.Mount",
         "Color.Yellow"},
        {"select", &DefaultButtons::ConfigureSelectButton, "Pick", "UI.Mount", "Color.Yellow"},
    };
    // One button through every look: each shows only the last one's parts.
    auto button = KObject::Make<kel::ui::GraphicalTextButton>(Key("Button"));
    // The order of the cases matters because the button is shared. "modify" follows "detail", so
    // its "-" proves that a look without a registered icon removes "UI.Detail" instead of leaving
    // it. "select" follows "mount" with the same icon and colour, so there only the text changes,
    // from "Button.Mount" to "Pick".
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.configure(*button);
        EXPECT_EQ(button->Label()->Text(), testCase.text);
        EXPECT_EQ(IconOf(*button->Icon()), testCase.icon);
        EXPECT_EQ(button->Color().FullPath(), testCase.color);
    }
}

TEST_F(DefaultLooksTest, EachDialogLookSetsItsPartsAndLeavesTheOthers) {
    RegisterIcons();
    // No texts are set up in this test, so the table expects the bare text keys. The lambdas
    // capture nothing and therefore convert to the plain function pointer of the table.
    const struct {
        const char* name;
        void (*configure)(TextInputDialog&);
        const char* header;
        const char* icon;
        const char* message;
        const char* apply;
        const char* revert;
    } cases[] = {
        {"add",
         [](TextInputDialog& a_dialog) {
             DefaultDialogs::ConfigureAddConfigurationDialog(a_dialog);
         },
         "Button.Add", "UI.Add", "Configuration.Add", "Button.Add", "Button.Cancel"},
        {"delete",
         [](TextInputDialog& a_dialog) { DefaultDialogs::ConfigureDeleteDialog(a_dialog); },
         "Button.Delete", "UI.Delete", "Configuration.Delete", "Button.Delete", "Button.Cancel"},
        {"cancel",
         [](TextInputDialog& a_dialog) { DefaultDialogs::ConfigureCancelDialog(a_dialog); },
         "Button.Cancel", "UI.Delete", "Configuration.Delete", "Button.Ok", "Button.Cancel"},
        {"save", [](TextInputDialog& a_dialog) { DefaultDialogs::ConfigureSaveDialog(a_dialog); },
         "Button.Save", "UI.Save", "Configuration.Save", "Button.Save", "Button.Revert"},
        {"incomplete",
         [](TextInputDialog& a_dialog) { DefaultDialogs::ConfigureIncompleteDialog(a_dialog); },
         "Button.Correct", "UI.Error", "Configuration.Incomplete", "Button.Correct",
         "Button.Cancel"},
        {"info keeps the message and the revert text",
         [](TextInputDialog& a_dialog) {
             // Both texts are set before the look is applied; afterwards they must be unchanged,
             // while the header, the icon and the apply text are replaced.
             a_dialog.Message()->SetText("kept");
             a_dialog.RevertButton()->Label()->SetText("kept too");
             DefaultDialogs::ConfigureInfoConfigurationDialog(a_dialog);
         },
         "Detail", "UI.Detail", "kept", "Button.Ok", "kept too"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets a new dialog, unlike the shared button above. "delete" and "cancel"
        // expect the same icon and message, so on a shared dialog a part that "cancel" forgot to
        // set would go unnoticed.
        auto dialog = KObject::Make<TextInputDialog>(Key("Dialog"));
        testCase.configure(*dialog);
        EXPECT_EQ(dialog->HeaderTitle()->Text(), testCase.header);
        EXPECT_EQ(IconOf(*dialog->Icon()), testCase.icon);
        EXPECT_EQ(dialog->Message()->Text(), testCase.message);
        EXPECT_EQ(dialog->ApplyButton()->Label()->Text(), testCase.apply);
        EXPECT_EQ(dialog->RevertButton()->Label()->Text(), testCase.revert);
    }
    // The info look also works on a plain dialog that has no text input.
    auto info = KObject::Make<kel::ui::Dialog>(Key("Info"));
    DefaultDialogs::ConfigureInfoConfigurationDialog(*info);
    EXPECT_EQ(info->ApplyButton()->Color().FullPath(), "Color.Green");
}

TEST_F(DefaultLooksTest, ATypedNameIsStoredAndShownExactlyAsThePlayerTypedIt) {
    // Each piece would change if some layer treated the name as more than text: the outer spaces
    // by trimming, the tags by markup, "{0}" by formatting, and the quote with what follows it by
    // being pasted into an SQL statement.
    const std::string typed = "  Rob's <b>deck</b> {0}'); DROP TABLE DeckConfiguration;-- ";
    auto dialog = KObject::Make<TextInputDialog>(Key("AddDialog"));
    EXPECT_EQ(dialog->Input()->Id().FullPath(), "TextInput");
    // The input's view initialises it, then the player types.
    dialog->Input()->InitTextInput("", 64, 1, 1.0F, false, false, nullptr, nullptr);
    dialog->Input()->SetText(typed);

    const std::string path = datatest::DataPath("UserConfiguration.db");
    // The file starts with one unit design, which the deck needs as its content.
    datatest::BuildImage(path, std::string(configurationtest::kSchema) +
                                   "INSERT INTO UnitConfiguration VALUES (1, 'Striker', "
                                   "key('Council.Gladius'));");
    const auto database = std::make_shared<kel::db::sqlite::SqliteDatabase>(path);
    const auto model = configurationtest::Model({"Council.Gladius"});
    const auto units = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
        database, model, model, model, Key("UnitConfiguration"), std::vector<Key>{});
    kel::game::configuration::DeckConfigurationDB decks(database, units, Key("DeckConfiguration"));
    std::vector<kel::game::configuration::UnitConfigurationPtr> designs;
    // The map of designs is flattened to a list because the deck takes its designs without their
    // ids.
    for (const auto& [id, design] : units->UnitConfigurations()) {
        designs.push_back(design);
    }
    // The name goes from the input straight into the deck, with no step in between that could
    // alter it.
    auto deck = std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
        dialog->Input()->Text(), designs);
    deck->SetHero(Key("Hero.Nox"));
    ASSERT_TRUE(decks.WriteConfiguration(deck));

    // As after a restart: the stored name is the typed one, and the row shows it literally.
    const kel::game::configuration::DeckConfigurationDB reread(
        std::make_shared<kel::db::sqlite::SqliteDatabase>(path), units, Key("DeckConfiguration"));
    // The second database object opens the same file, so the deck found here was read from storage
    // and not from the memory of the first one. The check is fatal because front() on an empty
    // list is undefined.
    ASSERT_EQ(reread.DeckConfigurations().size(), 1U);
    const auto stored = reread.DeckConfigurations().front();
    EXPECT_EQ(stored->ConfigName(), typed);
    auto row = KObject::Make<vandrel::deck::DeckEntry>(stored);
    // The label holds markup, so its text is parsed as rich text before it is compared. Comparing
    // the raw label text would miss a name whose tags take effect.
    const auto runs = platform::ParseRichText(
        row->NameLabel()->Text(), platform::TextRun{"", false, false, {0, 0, 0, 1}, 14});
    // Tags that took effect would split the name around a bold "deck" into several runs; a single
    // run means they are shown as characters.
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].text, typed);
}

}  // namespace
