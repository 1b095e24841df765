#pragma once
// The fixture of the deck list windows' tests: a headquarters restart (HeadquartersTest) with
// the packaged translations, a player's configuration database the test fills, the
// battlefield tests' plain unit loader (templates of a set Rad cost), a recording scene stack
// and white colours.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/ConfigurationFixture.h"
#include "battlefield/support/UnitLoaderFixture.h"
#include "content/ContentUITest.h"
#include "headquarters/HeadquartersTest.h"

namespace hqtest {

class DeckListTest : public HeadquartersTest {
protected:
    DeckListTest() {
        std::filesystem::copy_file(Packaged("Translations"),
                                   testsupport::ResourcesFolder() / "DB" / "Translations.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The deck store over the configuration database, its units of the unit types.
    std::shared_ptr<configurationtest::DeckConfigurationDB> Decks(
        std::initializer_list<const char*> a_unitTypes) const {
        auto units = std::make_shared<configurationtest::UnitConfigurationDB>(
            m_db, configurationtest::Model(a_unitTypes), configurationtest::Model({}),
            configurationtest::Model({}), Key("UnitConfiguration"));
        return std::make_shared<configurationtest::DeckConfigurationDB>(m_db, units,
                                                                        Key("DeckConfiguration"));
    }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
    std::shared_ptr<battlefieldtest::TestUnitLoader> m_loader =
        std::make_shared<battlefieldtest::TestUnitLoader>();
    vandrel::base::BaseStateManagerPtr m_state;
    std::shared_ptr<contenttest::RecordingScenes> m_scenes =
        std::make_shared<contenttest::RecordingScenes>();
    std::shared_ptr<contenttest::WhiteColors> m_colors =
        std::make_shared<contenttest::WhiteColors>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
    kel::ui::InstalledColorTable::Scope m_installedColors{{m_colors.get(), m_colors}};
};

}  // namespace hqtest
