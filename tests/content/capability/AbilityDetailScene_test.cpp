// The scene "AbilityDetailWindow" as the game builds it: its entry binds the window to the
// scene's views, and every show draws the stored ability into the card and text widgets.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentUITest.h"
#include "content/capability/AbilityDetailWindowSceneEntry.h"
#include "content/capability/engine/AbilityDetailWindowKBehavior.h"
#include "content/capability/scenes/AbilityDetailWindowScene.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/TextWidget.h"

namespace {

using contenttest::Key;
using vandrel::capability::AbilityDetailWindowSceneEntry;

// Loads the real scene and looks at its widgets by object name, so a widget that the entry failed
// to bind shows up as a wrong text.
class AbilityDetailSceneTest : public contenttest::ContentUITest {
protected:
    // The scene must be registered before it can be loaded by name. A load that does not finish is
    // only noted and the lookup still runs, so callers assert that the entry is not null.
    AbilityDetailWindowSceneEntry* LoadScene() {
        vandrel::capability::scenes::RegisterAbilityDetailWindowScene(Engine());
        const auto load = Engine().Scenes().LoadSceneAsync("AbilityDetailWindow",
                                                           platform::LoadSceneMode::Additive);
        EXPECT_TRUE(StepUntil([&] { return load->IsDone(); }, 10));
        return Engine().FindObjectOfType<AbilityDetailWindowSceneEntry>();
    }
    // The text the widget of the named object shows; "-" when there is no such widget.
    std::string Shown(const std::string& a_object) {
        // The first widget with the name wins, so names have to be unique among the loaded
        // objects. "-" keeps a missing widget apart from one with an empty text.
        for (auto* text : Engine().FindObjectsOfType<platform::TextWidget>()) {
            if (text->Object().Name() == a_object) {
                return text->Text();
            }
        }
        return "-";
    }
};

TEST_F(AbilityDetailSceneTest, EachShowDrawsTheStoredAbilityIntoTheScenesWidgets) {
    // The cost text takes its word for "Action" from here, which is why the lines below read
    // "Moves".
    Texts({{"English", "Ability", "Action", "Moves"}});
    AbilityDetailWindowSceneEntry* entry = LoadScene();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Id().FullPath(), "AbilityDetailWindow");
    const auto load = entry->Load();
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->Completed());
    ASSERT_NE(entry->Window(), nullptr);

    entry->Show();
    EXPECT_EQ(Shown("CostText"), "") << "nothing stored: the window is left as it is";

    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // The 3 and the 1 come back as the RAD and Moves lines of the cost text, and the 3 also on the
    // card.
    store->InsertConfig(Key("Ability"), contenttest::MakeAbility("Ability.Burst", 3, 1));
    entry->Show();
    EXPECT_TRUE(entry->Window()->ObjectEnabled());
    EXPECT_EQ(Shown("CostText"), "RAD 3\nMoves 1\n");
    EXPECT_EQ(Shown("AbilityCard.RadCost"), "3");

    store->InsertConfig(Key("Ability"), contenttest::MakeAbility("Ability.Shield", 5, 2));
    entry->Show();
    EXPECT_EQ(Shown("CostText"), "RAD 5\nMoves 2\n") << "the last stored ability";
    // Looked up before Hide, which leaves the view's object inactive.
    const auto* view =
        Engine().FindObjectOfType<vandrel::capability::engine::AbilityDetailWindowKBehavior>();
    ASSERT_NE(view, nullptr);
    entry->Hide();
    EXPECT_FALSE(entry->Window()->ObjectEnabled());
    EXPECT_FALSE(view->Object().ActiveSelf()) << "the window's view follows it";
}

}  // namespace
