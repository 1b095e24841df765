// The game's own assets over the shipped content: every address the content names resolves to a
// drawn picture or a template of ours, and a unit built from them shows in its faction's colour (a
// squad on its members).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/StartContent.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/CraftingFixture.h"
#include "content/crafting/ResourceSelectors.h"
#include "content/ui/UIResourceController.h"
#include "content/ui/scenes/UIDBScene.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/MultiActorController.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/DestinationFollower.h"
#include "platform/engine/WorldShape.h"

namespace {

using kel::structure::Key;
using vandrel::crafting::CraftingController;

class GameAssetsTest : public craftingtest::CraftingTest {
protected:
    // The shipped databases and the drawn pictures in the packaged resources.
    void PackageShippedGame() {
        PackageShippedContent();
        std::filesystem::copy(std::string(VANDREL_PACKAGED_RESOURCES) + "/Pictures",
                              testsupport::ResourcesFolder() / "Pictures",
                              std::filesystem::copy_options::recursive);
    }
};

TEST_F(GameAssetsTest, EveryAddressTheShippedContentNamesResolvesToAnAssetOfOurOwn) {
    PackageShippedGame();
    vandrel::StartContent(Engine());
    CraftingController& controller =
        *Engine().CreateObject("Crafting")->AddBehavior<CraftingController>();
    controller.Init();
    auto& icons = vandrel::ui::UIResourceController::Instance();
    (void)icons.InitCraftingResources();
    (void)icons.InitMapResources();
    (void)icons.InitBaseResources();
    const auto iconLoad = icons.InitGameResources();
    // The managers drop, with this error, every address the catalogue does not know.
    EXPECT_FALSE(testsupport::EngineLogContains("cannot be validated"));
    EXPECT_FALSE(testsupport::EngineLogContains("GameAssets"));
    EXPECT_EQ(controller.UnitModel()->Values().size(), 8U);
    EXPECT_EQ(controller.EquipmentModel()->Values().size(), 16U);

    // Every crafting and match asset of both factions loads, pictures from their files.
    const auto& templates = kel::resource::Keys::Template();
    const auto& sprites = kel::resource::Keys::Sprite();
    for (const char* faction : {"Council", "Vuzu"}) {
        const auto load = controller.Load(vandrel::crafting::FactionResourceSelector(
            Key(faction), true,
            {{Key("Unit"),
              {templates.CraftingTemplate, templates.GameTemplate, sprites.BuildCardSprite,
               sprites.TypeIcon}},
             {Key("Equipment"),
              {templates.CraftingModel, templates.GameModel, sprites.CraftingCardSprite}},
             {Key("Hero"), {sprites.CardSprite, sprites.DetailSprite}}},
            kel::resource::ResourceSelector::UnloadMode::None));
        ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 20)) << faction;
    }
    ASSERT_TRUE(StepUntil([&] { return iconLoad->Completed(); }, 20));
    EXPECT_FALSE(testsupport::EngineLogContains("cannot be found"));
    const auto icon = icons.Icon(Key("UI.Delete"));
    ASSERT_NE(icon, nullptr);
    const auto picture = icon->Object();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasFile());
    EXPECT_EQ(picture->Width(), 64);

    // A deck's unit is built live from the first template kind loaded (the factory takes the
    // first "Prefab" kind of the list) and shows as its faction's shape.
    const auto deck = controller.DeckConfigurationDB()->DeckConfigurations().at(0);
    const auto design = deck->UnitConfigurations().at(0);
    const auto unit = controller.UnitLoader()->Create(Key("Player1.Unit.0"), design);
    ASSERT_NE(unit, nullptr);
    const auto* view = controller.UnitLoader()->RetrieveKBehavior(unit);
    ASSERT_NE(view, nullptr);
    const auto* shape = view->Object().GetBehavior<platform::WorldShape>();
    ASSERT_NE(shape, nullptr);
    const std::string type = unit->UnitType().FullPath();
    EXPECT_EQ(view->Object().Name(), type + ".CraftingTemplate");
    const std::string faction = type.substr(0, type.find('.'));
    bool colored = false;
    for (const auto& [name, color] : vandrel::ui::scenes::UIDBColors()) {
        colored = colored || (name == faction && shape->GetColor() == color);
    }
    EXPECT_TRUE(colored) << type;
    // An attack's damage reaches it: its damage action takes the attacker's weapon damage.
    const auto* actor = view->Object().GetBehavior<kel::game::unit::engine::ActorController>();
    ASSERT_NE(actor, nullptr);
    EXPECT_NE(dynamic_cast<kel::game::unit::engine::IWeaponDamageAction*>(
                  actor->DamageAction().Get()),
              nullptr);

    // A squad shows on its members, which stand on the slot's sub-slots (its root stands at the
    // node's centre).
    const auto squadTemplate = Engine().Templates().Find("Council.Legion.GameTemplate");
    ASSERT_NE(squadTemplate, nullptr);
    const platform::SceneObject* squad = Engine().Instantiate(*squadTemplate);
    ASSERT_NE(squad->GetBehavior<kel::game::unit::engine::MultiActorController>(), nullptr);
    EXPECT_EQ(squad->GetBehavior<platform::WorldShape>(), nullptr);
    const auto members = squad->GetBehaviorsInChildren<platform::DestinationFollower>(true);
    ASSERT_FALSE(members.empty());
    for (const auto* member : members) {
        EXPECT_NE(member->Object().GetBehavior<platform::WorldShape>(), nullptr);
    }
}

TEST_F(GameAssetsTest, WithoutAReadableContentDatabaseOnlyThePicturesAreAdded) {
    std::filesystem::copy(std::string(VANDREL_PACKAGED_RESOURCES) + "/Pictures",
                          testsupport::ResourcesFolder() / "Pictures",
                          std::filesystem::copy_options::recursive);
    vandrel::StartContent(Engine());
    EXPECT_TRUE(testsupport::EngineLogContains("GameAssets finds no packaged DB/UnitsParts"));
    EXPECT_TRUE(Engine().Assets().Validate("Council.Gladius.BuildCardSprite"));
    EXPECT_FALSE(Engine().Assets().Validate("Council.Gladius.GameTemplate"));
}

}  // namespace
