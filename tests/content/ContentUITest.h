#pragma once
// The fixture of the game's control models, driven as their views drive them: an engine with
// the game's texts (the packaged translations hold the rows a test gives before its first
// lookup), a scene stack that records what the models ask of it, a colour table, and the input
// a view writes into its buttons (a release, a click, a completed swipe). Builders of the
// abilities, units, templates and decks the cards show.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "data/translation/TranslationFixture.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "platform/engine/Color.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Button.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/Keys.h"

namespace contenttest {

using kel::basic::KObject;
using kel::structure::Key;

// A scene stack that writes every request as "push <id> configured|unconfigured
// single|additive", "pop <id> unload|unloadsingle|hide" or "activate <id>".
class RecordingScenes : public kel::scene::ISceneRequests {
public:
    std::shared_ptr<kel::basic::ICompleteable> Push(const Key& a_id, bool a_configure,
                                                    kel::scene::PushMode a_mode) override {
        requests.push_back("push " + a_id.FullPath() +
                           (a_configure ? " configured" : " unconfigured") +
                           (a_mode == kel::scene::PushMode::Single ? " single" : " additive"));
        return kel::basic::CompletedCompleteable::Make();
    }
    void Pop(const Key& a_id, kel::scene::PopMode a_mode) override {
        static const char* const modes[] = {" unload", " unloadsingle", " hide"};
        requests.push_back("pop " + a_id.FullPath() + modes[static_cast<int>(a_mode)]);
    }
    void SetActive(const Key& a_scene) override {
        requests.push_back("activate " + a_scene.FullPath());
    }

    std::vector<std::string> requests;
};

// Every colour is white; the labels keep the names they were given.
class WhiteColors : public kel::ui::IColorTable {
public:
    [[nodiscard]] platform::Color FindColor(const Key&) const override {
        return platform::Color{1, 1, 1, 1};
    }
};

// What a button's view writes when the pointer is released over it, when it is clicked, and
// what a drag button's view writes when its handle reaches the end stop.
inline void Release(kel::ui::Button& a_button) {
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}
inline void Click(kel::ui::Button& a_button) {
    EXPECT_TRUE(uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Clicked)));
}
inline void Swipe(kel::ui::Button& a_dragButton) {
    EXPECT_TRUE(
        uitest::Write(a_dragButton, uitest::MakeState(kel::basic::Keys::Signal().Confirmed)));
}

class ContentUITest : public testsupport::EngineTest {
protected:
    ContentUITest() { Texts({}); }

    // The packaged translations hold exactly these rows; the translator reads them at its first
    // lookup, so a test gives its texts before it makes what translates.
    void Texts(const std::vector<datatest::TextRow>& a_rows) {
        const std::string source =
            datatest::DataPath("texts" + std::to_string(m_textSets++) + ".db");
        datatest::BuildTranslations(source, a_rows);
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(source, image,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    [[nodiscard]] const std::vector<std::string>& SceneRequests() const {
        return m_scenes->requests;
    }

    // The log lines since the fixture began that contain the text.
    [[nodiscard]] std::vector<std::string> LinesWith(const std::string& a_text) const {
        std::vector<std::string> found;
        for (const std::string& line : LogLines()) {
            if (line.find(a_text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

private:
    std::shared_ptr<RecordingScenes> m_scenes = std::make_shared<RecordingScenes>();
    std::shared_ptr<WhiteColors> m_colors = std::make_shared<WhiteColors>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
    kel::ui::InstalledColorTable::Scope m_installedColors{{m_colors.get(), m_colors}};
    int m_textSets = 0;
};

// An ability of the id whose command (a one-unit command, so it has a command id: the
// ability's) holds no module; "RadCost" and "Action" as given.
inline kel::game::capability::AbilityPtr MakeAbility(const char* a_id, int a_radCost = 0,
                                                     int a_actionCost = 0) {
    auto ability = KObject::Make<kel::game::capability::Ability>(Key(a_id), nullptr);
    (void)KObject::Make<kel::game::capability::behavior::OneActorTargetAbilityBehavior>(ability);
    const auto& stats = kel::game::crafting::Keys::Stat();
    ability->Property<std::int32_t>(stats.RadCost)->SetValue(a_radCost);
    ability->Property<std::int32_t>(stats.Action)->SetValue(a_actionCost);
    return ability;
}

// A unit configuration of the id and unit type, with the model cell of its unit.
inline kel::game::configuration::UnitConfigurationPtr MakeConfiguration(const char* a_id,
                                                                        const char* a_unitType,
                                                                        int a_unitColumn = 0) {
    return std::make_shared<kel::game::configuration::UnitConfiguration>(
        Key(a_id), std::string(a_id) + " name", Key(a_unitType),
        kel::game::configuration::UnitConfiguration::EquipmentIds{}, std::vector<Key>{},
        kel::mvc::MakeTableId(a_unitColumn),
        kel::game::configuration::UnitConfiguration::EquipmentTableIdMap{},
        std::vector<kel::mvc::TableIdPtr>{});
}

// The template unit of the configuration: its Rad cost at level 1, up to four abilities, and
// resource links of the unit type.
inline kel::game::unit::ActorPtr MakeTemplate(
    const kel::game::configuration::UnitConfigurationPtr& a_configuration, int a_radCost,
    const std::vector<kel::game::capability::AbilityPtr>& a_abilities = {}) {
    auto links = KObject::Make<kel::resource::ResourceLinks>(a_configuration->UnitTypeId());
    auto unit = KObject::Make<kel::game::unit::Actor>(
        Key("Template." + a_configuration->ConfigId().FullPath()), a_configuration->UnitTypeId(),
        std::vector<kel::game::crafting::SlotIdPtr>{}, links);
    unit->AddStat(std::make_shared<kel::stats::StatInt>(Key("RadCost.Level1"), a_radCost));
    unit->Property<std::int32_t>(kel::game::crafting::Keys::Stat().AbilityCount)->SetValue(4);
    unit->SetUnitConfiguration(a_configuration);
    for (const auto& ability : a_abilities) {
        EXPECT_TRUE(unit->AddAbility(ability));
    }
    return unit;
}

// A unit loader that hands out the templates it was given, by configuration id.
class TemplateLoader : public kel::game::unit::IUnitLoader {
public:
    void Add(const kel::game::unit::ActorPtr& a_template) { m_templates.push_back(a_template); }

    std::shared_ptr<kel::game::unit::Actor> Template(
        const kel::game::configuration::UnitConfigurationPtr& a_configuration,
        const Key&) override {
        ++templateCalls;
        for (const auto& unit : m_templates) {
            if (unit->UnitConfiguration() == a_configuration) {
                return unit;
            }
        }
        return nullptr;
    }
    std::shared_ptr<kel::game::unit::Actor> CreateOrRetrieve(
        const Key&, const kel::game::configuration::UnitConfigurationPtr&, const Key&) override {
        return nullptr;
    }

    int templateCalls = 0;

private:
    std::vector<kel::game::unit::ActorPtr> m_templates;
};

// The full paths of the keys.
inline std::vector<std::string> Paths(const std::vector<Key>& a_keys) {
    std::vector<std::string> paths;
    for (const Key& key : a_keys) {
        paths.push_back(key.FullPath());
    }
    return paths;
}

}  // namespace contenttest
