// Builds every key table of the library and of the game in one process and checks that no two
// of their literals collide; each area adds its tables here. Then the game's tables: the texts
// that differ from their field names, one instance per table, and keys of equal texts being
// equal across tables.

#include <gtest/gtest.h>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/configuration/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Keys.h"
#include "content/db/Keys.h"
#include "content/db/ResearchResourceLinksDBController.h"
#include "content/herosystem/Keys.h"
#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/control/Keys.h"
#include "content/ui/viewmodel/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/GamePadKeys.h"
#include "core/basic/Keys.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "data/db/Keys.h"
#include "data/db/generic/Keys.h"
#include "data/db/resource/Keys.h"
#include "data/linksystem/Keys.h"
#include "data/progresssystem/Keys.h"
#include "data/resource/Keys.h"
#include "data/translation/Keys.h"
#include "headquarters/iapsytem/Keys.h"
#include "headquarters/researchsystem/Keys.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/network/Keys.h"
#include "support/TestEnvironment.h"
#include "ui/scene/Keys.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"

namespace {

// Makes every key table of the game.
void MakeGameTables() {
    using DB = vandrel::db::Keys;
    (void)DB::Tables();
    (void)DB::Resource();
    (void)DB::ResourceType();
    (void)DB::ResourceManager();
    (void)DB::AbilityModule();
    (void)DB::TargetType();
    (void)DB::TargetFilterType();
    using Translation = vandrel::translation::Keys;
    (void)Translation::Namespace();
    (void)Translation::Sub();
    (void)Translation::UI();
    (void)Translation::Dialog();
    (void)Translation::Game();
    using Unit = vandrel::unit::Keys;
    (void)Unit::Faction();
    (void)Unit::Type();
    (void)Unit::Set();
    (void)Unit::FactionUnitTypes();
    (void)vandrel::herosystem::Keys::Type();
    using Control = vandrel::ui::control::Keys;
    (void)Control::StatControl();
    (void)Control::SpecControl();
    (void)Control::Ticker();
    (void)Control::BreadcrumbStack();
    (void)Control::CardSelectorManager();
    (void)Control::SlotItemManager();
    (void)Control::Signal::FrameControl();
    using UI = vandrel::ui::Keys;
    (void)UI::Resources();
    (void)UI::MessageArea();
    (void)UI::Colors();
    using ViewModel = vandrel::ui::viewmodel::Keys;
    (void)ViewModel::CardModel();
    (void)ViewModel::Selection();
    using Research = vandrel::researchsystem::Keys;
    (void)Research::Type();
    (void)Research::Categories();
    (void)Research::Research();
    (void)Research::UI();
    (void)vandrel::iapsytem::Keys::Rad();
}

}  // namespace

// Every table of the library and the game in one process: a collision between two areas shows
// here.
TEST(LibraryKeyTables, NoLiteralOfAnyTableCollidesWithAnother) {
    // Wipes whatever earlier tests logged, so the check at the end judges the messages written
    // from here on. It has to stay ahead of the first getter below: a collision is reported while
    // a table is being built, and clearing the log later would erase that report.
    testsupport::ClearEngineLog();
    (void)kel::debug::Logger::k_assert();
    (void)kel::basic::Keys::Signal();
    (void)kel::basic::Keys::Command();
    (void)kel::basic::Keys::CompleteableState();
    (void)kel::basic::GamePadKeys::Input();
    (void)kel::basic::GamePadKeys::Signal();
    (void)kel::basic::renderer::ScreenConfig::Keys();
    (void)kel::mvc::Keys::Component();
    (void)kel::mvc::Keys::Transform();
    (void)kel::mvc::Keys::Model();
    using Generic = kel::db::generic::Keys;
    (void)Generic::Tables();
    (void)Generic::Resource();
    (void)Generic::KeyDBEditor();
    (void)Generic::Operation();
    (void)Generic::Query();
    (void)kel::db::Keys::DB();
    (void)kel::db::Keys::KeyDB();
    (void)kel::db::resource::Keys::Resource();
    using Translation = kel::translation::Keys;
    (void)Translation::Database();
    (void)Translation::Query();
    (void)Translation::Namespace();
    (void)Translation::Language();
    using Progress = kel::progresssystem::Keys;
    (void)Progress::Types();
    (void)Progress::ProgressDB();
    (void)Progress::AquiredDB();
    (void)kel::linksystem::Keys::Link();
    (void)kel::linksystem::Keys::Type();
    (void)kel::resource::Keys::Entry();
    (void)kel::resource::Keys::Template();
    (void)kel::resource::Keys::Audio();
    (void)kel::resource::Keys::Sprite();
    using Map = kel::game::map::Keys;
    (void)Map::Type();
    (void)Map::Direction();
    (void)Map::Behavior();
    using Target = kel::game::target::Keys;
    (void)Target::System();
    (void)Target::ViewPart();
    (void)Target::View();
    using Actions = kel::game::actionsystem::Keys;
    (void)Actions::ActionStates();
    (void)Actions::Actions();
    (void)Actions::AbilityActions();
    using Crafting = kel::game::crafting::Keys;
    (void)Crafting::Stat();
    (void)Crafting::Type();
    (void)Crafting::Equipment();
    (void)Crafting::EquipmentStatSet();
    (void)Crafting::Weapon();
    (void)Crafting::Slot();
    (void)Crafting::Tables();
    (void)Crafting::Resource();
    using Unit = kel::game::unit::Keys;
    (void)Unit::Player();
    (void)Unit::Faction();
    (void)Unit::Type();
    (void)Unit::Configuration();
    (void)Unit::States();
    using Configuration = kel::game::configuration::Keys;
    (void)Configuration::Table();
    (void)Configuration::Column();
    (void)Configuration::Query();
    (void)kel::game::configuration::DeckSystemKeys::Types();
    using Behavior = kel::game::capability::behavior::Keys;
    (void)Behavior::Stat();
    (void)Behavior::AbilityType();
    (void)Behavior::NamePart();
    (void)Behavior::StatFuzzy();
    using Capability = kel::game::capability::Keys;
    (void)Capability::Types();
    (void)Capability::Tables();
    (void)Capability::Resource();
    (void)Capability::AbilityModules();
    (void)Capability::TargetType();
    (void)Capability::TargetFilterType();
    (void)kel::network::Keys::Connection();
    (void)kel::network::Keys::Room();
    (void)kel::network::Keys::Game();
    using UI = kel::ui::Keys;
    (void)UI::Renderer();
    (void)UI::Resource();
    (void)UI::Signal::Input();
    (void)UI::Signal::Edit();
    (void)UI::Signal::ConfWindow();
    (void)UI::Item::Window();
    (void)UI::Item::Button();
    (void)UI::Item::Label();
    (void)UI::Item::TextInput();
    (void)UI::Item::Slider();
    (void)UI::Item::Toggle();
    (void)UI::Item::ScrollArea();
    (void)kel::ui::controls::Keys::Layout();
    (void)kel::ui::controls::Keys::ListModel();
    (void)kel::scene::Keys::Scene();
    // The game's tables are built after the library's and in the same process, so a game literal
    // that clashes with a library literal is met while both are known. The log check has to stay
    // behind this call, or the game's tables would go unjudged.
    MakeGameTables();
    // Two library keys whose text is not their field name: Template holds "Prefab" and Successor
    // holds "Successors". Renaming a field is harmless to these lines, while changing a text fails
    // them.
    EXPECT_EQ(kel::resource::Keys::Entry().Template.FullPath(), "Prefab");
    EXPECT_EQ(kel::linksystem::Keys::Type().Successor.FullPath(), "Successors");
    // The getters' results are thrown away above, so a collision can be seen here through the log
    // alone. The searched text has to stay in step with the message the key code writes; a new
    // table takes part once its getter is called above this line or in MakeGameTables.
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));
}

// Goes through pairs of a table field and the exact text it must hold, and checks each key's full
// text, its lack of a namespace and its hash. A field added to a game table belongs here when its
// text cannot be read off its name.
TEST(GameKeyTables, KeysNamedApartFromTheirTextsHoldTheStoredTexts) {
    using kel::structure::Key;
    // Keeps the key by reference, so the table's own field is examined and not a copy of it. That
    // relies on the getters handing out tables that live at least as long as the loop.
    struct Case {
        const Key& key;
        const char* text;
    };
    const auto& tables = vandrel::db::Keys::Tables();
    const auto& game = vandrel::translation::Keys::Game();
    const auto& types = vandrel::unit::Keys::Type();
    // The texts follow no single rule, so none should be "corrected" to match its field.
    // ErrorMoveNodeNotFree drops "Move" and becomes "Error.NodeNotFree", while
    // ErrorNoTargetInRange repeats the prefix as "Error.ErrorNoTargetInRange". The unit types
    // carry different prefixes too: "Vuzu." for Armatus, "Council." for Legion.
    for (const Case& c : {Case{tables.Keys, "Key"}, Case{tables.Template, "Prefab"},
                          Case{tables.TemplateKey, "PrefabKey"},
                          Case{vandrel::db::Keys::Resource().SlotResource, "Slot.Resource"},
                          Case{vandrel::db::Keys::ResourceType().TemplateCraftingId, "3D.Crafting"},
                          Case{game.ErrorMoveNodeNotFree, "Error.NodeNotFree"},
                          Case{game.ErrorNoTargetInRange, "Error.ErrorNoTargetInRange"},
                          Case{types.Armatus, "Vuzu.Armatus"}, Case{types.Legion, "Council.Legion"},
                          Case{vandrel::unit::Keys::Set().Prius, "Council.Prius"},
                          Case{vandrel::ui::Keys::Resources().DialogOkay, "Dialog.Ok"},
                          Case{vandrel::ui::Keys::Colors().GrayScaleSelected, "GrayScale.Selected"},
                          Case{vandrel::ui::viewmodel::Keys::CardModel().CardAddedSignal,
                               "CardModel.CardAddedSignal"},
                          Case{vandrel::researchsystem::Keys::Type().EnableUnitSet, "Enable.UnitSet"},
                          Case{vandrel::researchsystem::Keys::Type().SpeedUpRadGeneration,
                               "SpeedUp.RadGeneration"}}) {
        // All rows share the same expectations, so the text is added to a failure message to tell
        // which row broke.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.key.FullPath(), c.text);
        // The dot is part of the name: the key has no namespace and the hash of its whole text.
        EXPECT_FALSE(c.key.Namespace().HasValue());
        // A key made at run time from the plain string must hash like the one in the table. For
        // SlotResource, that means Key("Slot.Resource") gives the same hash as the field, so
        // either can stand in for the other where hashes are compared.
        EXPECT_EQ(c.key.Hash(), Key(c.text).Hash());
    }
}

// Compares the addresses returned by two calls, not the contents. A getter that built a new table
// on each call could hold the same texts and would still fail, which matters to code that keeps a
// reference to a table or to one of its keys, as the test above does.
TEST(GameKeyTables, EachGetterGivesTheSameTableOnEveryCall) {
    using DB = vandrel::db::Keys;
    using Translation = vandrel::translation::Keys;
    using Control = vandrel::ui::control::Keys;
    EXPECT_EQ(&DB::Tables(), &DB::Tables());
    EXPECT_EQ(&DB::Resource(), &DB::Resource());
    EXPECT_EQ(&DB::ResourceManager(), &DB::ResourceManager());
    EXPECT_EQ(&Translation::Namespace(), &Translation::Namespace());
    EXPECT_EQ(&Translation::Game(), &Translation::Game());
    EXPECT_EQ(&vandrel::unit::Keys::FactionUnitTypes(), &vandrel::unit::Keys::FactionUnitTypes());
    EXPECT_EQ(&vandrel::herosystem::Keys::Type(), &vandrel::herosystem::Keys::Type());
    EXPECT_EQ(&Control::StatControl(), &Control::StatControl());
    EXPECT_EQ(&Control::Signal::FrameControl(), &Control::Signal::FrameControl());
    // Goes one level deeper, from the table to a key in it: Unit is read through two separate
    // calls, and both reads must give the same object, not merely an equal one.
    EXPECT_TRUE(DB::Tables().Unit.SameObject(DB::Tables().Unit));
}

// Each pair takes two keys from different owners that are expected to carry one text, and requires
// them to compare equal. Changing the text on one side alone breaks the pair, so both sides have
// to be changed together.
TEST(GameKeyTables, KeysOfEqualTextsAreEqualAcrossTheLibraryAndTheGame) {
    EXPECT_EQ(vandrel::ui::control::Keys::StatControl().Name,
              kel::game::crafting::Keys::Stat().Name);
    // The field names differ here, SlotResource against Resource in the Slot table, so the
    // equality rests on the text. The game's side is pinned as "Slot.Resource" by the test of
    // stored texts.
    EXPECT_EQ(vandrel::db::Keys::Resource().SlotResource,
              kel::game::crafting::Keys::Slot().Resource);
    EXPECT_EQ(vandrel::unit::Keys::Faction().Faction, kel::game::unit::Keys::Faction().Faction);
    // Both sides of this pair belong to the game: the hero system's table and the database's table
    // of tables each hold a HeroTypeKey.
    EXPECT_EQ(vandrel::herosystem::Keys::Type().HeroTypeKey,
              vandrel::db::Keys::Tables().HeroTypeKey);
    // The second key is not from a key table but a static key of a database controller, so a
    // change to the research type's text has to reach that class as well.
    EXPECT_EQ(vandrel::researchsystem::Keys::Type().ResearchType,
              vandrel::db::ResearchResourceLinksDBController::k_ResearchType());
}

// Adding two keys joins their texts with a dot, the left one first: "Council.Gladius" plus
// "Detail" gives "Council.Gladius.Detail". The order of the operands matters, since swapping them
// would put the sub key in front.
TEST(GameKeyTables, ASubKeyExtendsAnEntityKeyByADot) {
    const kel::structure::Key description =
        vandrel::unit::Keys::Type().Gladius + vandrel::translation::Keys::Sub().Detail;
    EXPECT_EQ(description.FullPath(), "Council.Gladius.Detail");
    // The joined key must also hash like one made from the whole string, not just print like it.
    // This is what lets a key put together at run time match an entry that was registered under
    // its full text.
    EXPECT_EQ(description.Hash(), kel::structure::Key("Council.Gladius.Detail").Hash());
}
