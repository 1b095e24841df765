// The game's shared UI resources: the icon sets the screens register (each once, whichever
// screen comes first) and the scene "UIDB" with its entry and the colours of the game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ui/Keys.h"
#include "content/ui/UIDBSceneEntry.h"
#include "content/ui/UIResourceController.h"
#include "content/ui/scenes/UIDBScene.h"
#include "core/basic/ICompleteable.h"
#include "core/structure/Key.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Color.h"
#include "support/EngineTest.h"
#include "ui/ui/engine/ColorDB.h"

namespace {

using kel::structure::Key;
using vandrel::ui::UIResourceController;

using Init = std::function<std::shared_ptr<kel::basic::ICompleteable>()>;

// The order within these lists counts: the tests compare whole lists, and the first key of each
// stands for its set when the picture's name is checked.
const std::vector<std::string> kCrafting = {"UI.Delete", "UI.Add",    "UI.Save",  "UI.Error",
                                            "UI.Mount",  "UI.Detail", "UI.Modify"};
// These are also the first three keys of kBase, in the same order. After the map's call alone, the
// icons held out of kBase can therefore be compared with this list directly.
const std::vector<std::string> kMap = {"Mission.Story", "Mission.Multiplayer", "Mission.Wave"};
const std::vector<std::string> kBase = {
    "Mission.Story",         "Mission.Multiplayer", "Mission.Wave",
    "Mission.Hotseat",       "Mission.Gain.Rad",    "Mission.Gain.RadPercent",
    "Mission.Gain.Research", "Mission.Pain.Rad",    "Mission.Pain.RadPercent",
    "Mission.Pain.Research", "UI.BuildUnit"};
// "UI.BuildUnit" is in kBase too, so this set overlaps with the headquarters' as the map's does.
const std::vector<std::string> kGame = {"UI.BuildUnit", "UI.Attack", "UI.Ability", "UI.Move",
                                        "UI.Empty"};

// Gives each icon of the four sets a picture, so that a missing icon can only mean that it was not
// registered.
class UIResourcesTest : public testsupport::EngineTest {
protected:
    // A picture for every icon of every set, and two room icons.
    UIResourcesTest() {
        // The set drops the keys that several lists share, so each picture is added once: 7
        // crafting, 11 base, 4 more from the game list and the 2 rooms make 24.
        std::set<std::string> icons{"Room.A", "Room.B"};
        for (const auto* set : {&kCrafting, &kMap, &kBase, &kGame}) {
            icons.insert(set->begin(), set->end());
        }
        for (const std::string& icon : icons) {
            AddPicture(icon);
        }
    }
    void AddPicture(const std::string& a_icon) {
        AddAsset(a_icon + ".UIIcon", std::make_shared<platform::Picture>(a_icon + ".png", 2, 2));
    }
    static UIResourceController& Icons() { return UIResourceController::Instance(); }
    // The icons of the list the store holds.
    static std::vector<std::string> Held(const std::vector<std::string>& a_icons) {
        // The result keeps the order of the keys asked for, not that of registration. A comparison
        // with the full list thus passes only if no icon is missing.
        std::vector<std::string> held;
        for (const std::string& icon : a_icons) {
            if (Icons().Icon(Key(icon)) != nullptr) {
                held.push_back(icon);
            }
        }
        return held;
    }
    // Runs the load until it completes; false when it never does.
    bool Loaded(const std::shared_ptr<kel::basic::ICompleteable>& a_load) {
        // A null load counts as failed, and the test for it comes first because the lambda
        // dereferences the pointer.
        return a_load != nullptr && StepUntil([&] { return a_load->Completed(); }, 20);
    }
};

TEST_F(UIResourcesTest, EachIconSetIsRegisteredOnceAndEveryCallLoadsAllIcons) {
    const struct {
        const char* name;
        Init init;
        const std::vector<std::string>* icons;
    } cases[] = {
        {"crafting", [] { return Icons().InitCraftingResources(); }, &kCrafting},
        {"map", [] { return Icons().InitMapResources(); }, &kMap},
        {"base", [] { return Icons().InitBaseResources(); }, &kBase},
        {"game", [] { return Icons().InitGameResources(); }, &kGame},
    };
    // The cases run one after another on the same store. When "base" is reached, the three map
    // icons are there already, and "game" finds "UI.BuildUnit" registered; both must still end
    // with their full set.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_TRUE(Loaded(testCase.init()));
        EXPECT_EQ(Held(*testCase.icons), *testCase.icons);
        // The set is known by now, so this call has nothing to register, but it must not return
        // null or a load that never completes.
        EXPECT_TRUE(Loaded(testCase.init())) << "a second call loads again";
        const auto icon = Icons().Icon(Key(testCase.icons->front()));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Object()->Name(), testCase.icons->front() + ".png");
    }
    EXPECT_EQ(Icons().Icon(Key("UI.Proceed")), nullptr) << "never registered";
}

TEST_F(UIResourcesTest, TheHeadquartersStillRegistersItsIconsAfterTheMissionMap) {
    EXPECT_TRUE(Loaded(Icons().InitMapResources()));
    // Out of the eleven base icons just the three of the map are held, though all eleven have
    // pictures.
    EXPECT_EQ(Held(kBase), kMap);
    EXPECT_TRUE(Loaded(Icons().InitBaseResources()));
    EXPECT_EQ(Held(kBase), kBase);
}

TEST_F(UIResourcesTest, ARoomRegistersItsIconsTheFirstTimeItIsSeen) {
    EXPECT_TRUE(Loaded(Icons().InitBaseRoomResources(Key("Lab"), {Key("Room.A")})));
    EXPECT_EQ(Held({"Room.A", "Room.B"}), std::vector<std::string>{"Room.A"});
    // The same room with another list registers nothing; another room registers its own.
    EXPECT_TRUE(Loaded(Icons().InitBaseRoomResources(Key("Lab"), {Key("Room.B")})));
    // The store goes by the room's key and not by its list: "Lab" was seen with "Room.A", so
    // "Room.B" is ignored even though it has a picture.
    EXPECT_EQ(Held({"Room.A", "Room.B"}), std::vector<std::string>{"Room.A"});
    // "Hangar" is new, so its list counts. It names "Room.A", which "Lab" registered, and that
    // must not keep "Room.B" from being added.
    EXPECT_TRUE(
        Loaded(Icons().InitBaseRoomResources(Key("Hangar"), {Key("Room.A"), Key("Room.B")})));
    // The parentheses around the vector are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(Held({"Room.A", "Room.B"}), (std::vector<std::string>{"Room.A", "Room.B"}));
}

TEST_F(UIResourcesTest, AnIconWithoutPictureIsLeftOutAndTheOthersLoad) {
    const auto unknown = Key("UI.Unknown");
    // The icon without a picture stands first in the list, so the test also shows that the
    // registration goes on after a failure.
    EXPECT_TRUE(Loaded(Icons().InitBaseRoomResources(Key("Lab"), {unknown, Key("Room.A")})));
    EXPECT_EQ(Icons().Icon(unknown), nullptr);
    EXPECT_NE(Icons().Icon(Key("Room.A")), nullptr);
}

TEST_F(UIResourcesTest, TheUIDBSceneCarriesItsEntryAndEveryColourOfTheGame) {
    // The scene is loaded by its name below, so it has to be registered with the engine before
    // that.
    vandrel::ui::scenes::RegisterUIDBScene(Engine());
    const auto load = Engine().Scenes().LoadSceneAsync("UIDB", platform::LoadSceneMode::Additive);
    // Loading is asynchronous, and the entry and the colours are looked up only after it is done;
    // the check is fatal for that reason.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }, 10));

    auto* entry = Engine().FindObjectOfType<vandrel::ui::UIDBSceneEntry>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Id().FullPath(), "UIDB");
    const auto entryLoad = entry->Load();
    ASSERT_NE(entryLoad, nullptr);
    // No stepping happens in between: the entry's load must be complete the moment it is returned.
    EXPECT_TRUE(entryLoad->Completed());

    const auto& table = *kel::ui::engine::ColorDB::Instance();
    const auto& keys = vandrel::ui::Keys::Colors();
    // Nine keys come from the shared colour keys; "Council" and "Vuzu" are looked up by name.
    for (const Key& color :
         {keys.GrayScaleSelected, keys.GrayScaleUnselected, keys.Black, keys.Red, keys.Yellow,
          keys.Green, keys.Cyan, keys.Magenta, keys.Orange, Key("Council"), Key("Vuzu")}) {
        EXPECT_TRUE(table.HasColor(color)) << color.FullPath();
    }
    // Having both keys is not enough, since they could still lead to one and the same colour.
    EXPECT_NE(table.FindColor(Key("Council")), table.FindColor(Key("Vuzu")));
    // Kept last so that it covers the loading of the scene as well as the lookups above.
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("ColorDB cannot find"), std::string::npos) << line;
    }
}

}  // namespace
