// The overview with the game's unit loader: choosing a configuration shows a live unit of it,
// modify hands that unit over as the configurator's current unit, and choosing another card or
// leaving gives it back to the pool.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"

namespace {

using kel::basic::KObject;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using vandrel::crafting::UnitConfigurationOverviewWindow;

// Runs the overview window with a real configurator and loader, so that selecting a card yields an
// actor, and follows that one actor through selection, reselection, handover and return. The
// constructor writes the database image, the translations and the faction entry, all of which have
// to be in place before the test makes the window. Members are initialised before that body runs,
// so the database object is given its path before the image is written there. The test compares
// actors by pointer, because reuse of the same object is what shows the pool at work.
class LiveUnitOverview : public battlefieldtest::UnitSceneTest {
protected:
    LiveUnitOverview() {
        const std::string legion = std::to_string(Key("Council.Legion").Hash());
        datatest::BuildImage(m_path, std::string(configurationtest::kSchema) +
                                         "INSERT INTO UnitConfiguration VALUES (1, 'l1', " +
                                         legion + "), (2, 'l2', " + legion + ");\n");
        const std::string texts = datatest::DataPath("texts.db");
        datatest::BuildTranslations(texts, {{"English", "Unit", "Council.Legion", "Legion"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        // copy_file neither creates missing folders nor replaces an existing target by default,
        // hence the create_directories call before it and the overwrite option.
        std::filesystem::copy_file(texts, image,
                                   std::filesystem::copy_options::overwrite_existing);
        ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"), Key("Council"));
    }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
    std::shared_ptr<contenttest::RecordingScenes> m_scenes =
        std::make_shared<contenttest::RecordingScenes>();
    // Declared after m_scenes because it is built from it; destruction runs in reverse, so the
    // scope ends while the recorder still exists.
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

TEST_F(LiveUnitOverview, TheChosenConfigurationsLiveUnitIsHandedOverAndReturnedToThePool) {
    auto units = std::make_shared<configurationtest::UnitConfigurationDB>(
        m_db, m_unitModel, m_equipmentModel, m_abilityModel, Key("UnitConfiguration"));
    auto window = KObject::Make<UnitConfigurationOverviewWindow>(Key("Overview"));
    // The two nulls stand where the decks and their stock manager go; this test deletes nothing
    // and does without them.
    window->InitUnitUnitConfigurationOverviewWindow(units, nullptr, nullptr, Configurator(),
                                                    Loader());
    const auto& cardView = window->CraftingWindow()->CardViewFrame();
    cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(3));  // Legion
    const auto cards = cardView->CardList()->Model()->Values();
    // Both stored configurations are Legions, so the tab holds l1, l2 and the new card: 2 + 1 = 3.
    ASSERT_EQ(cards.size(), 3U);

    cardView->CardList()->Select(cards.at(0));
    const kel::game::unit::ActorPtr first = window->CurrentActor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->UnitConfiguration()->ConfigName(), "l1");
    EXPECT_NE(first, std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(cards.at(0))
                         ->Payload());  // a live unit, not the card's template

    // Another card gives the first unit back; choosing l1 again takes it from the pool.
    cardView->CardList()->Select(cards.at(1));
    EXPECT_EQ(window->CurrentActor()->UnitConfiguration()->ConfigName(), "l2");
    cardView->CardList()->Select(cards.at(0));
    // The test still holds first, so its address cannot have been reused by a newly made actor;
    // equal pointers mean the same unit.
    EXPECT_EQ(window->CurrentActor(), first);

    contenttest::Release(*window->ModifyButton());
    auto* store = ConfigurationSceneTransfer::Instance();
    const auto& keys = kel::game::unit::Keys::Configuration();
    // With a configurator present the actor itself is handed over, and the configuration entry
    // stays absent.
    EXPECT_EQ(store->RetrieveConfig<kel::game::unit::ActorPtr>(keys.TransferredActor), first);
    EXPECT_FALSE(store->ContainsConfig(keys.TransferredConfiguration));
    EXPECT_EQ(Configurator()->Current(), first);

    contenttest::Release(*window->CraftingWindow()->BackButton());
    EXPECT_EQ(window->CurrentActor(), nullptr);
    // The id "again" is new but the configuration is the same, so the loader hands out the
    // returned actor instead of making another.
    EXPECT_EQ(Loader()->CreateOrRetrieve(Key("again"), first->UnitConfiguration(), Key()), first);
}

}  // namespace
