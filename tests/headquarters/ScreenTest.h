#pragma once
// The fixture of the headquarters screens: the headquarters fixture with the scene stack, so a
// screen is pushed by its scene name as the room's terminals push it, a few of the game's texts
// (every other text shows its key), and the input its views write into buttons (a release).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/HeadquartersTest.h"
#include "ui/UITestSupport.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/Button.h"
#include "ui/ui/Keys.h"

namespace hqtest {

// What a button's view writes when the pointer is released over it.
inline void Release(kel::ui::Button& a_button) {
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}

class ScreenTest : public HeadquartersTest {
protected:
    ScreenTest() {
        const std::string source = datatest::DataPath("texts.db");
        datatest::BuildTranslations(
            source, {{"English", "Base", "Progress.Cancel", "Cancel {0}?"},
                     {"English", "Research", "Council.Research.Logistics", "Logistics"},
                     {"English", "Research", "Enable.Research", "Technology"},
                     {"English", "Research", "ErrorNoEntry", "Nothing to research"}});
        std::filesystem::copy_file(source,
                                   testsupport::ResourcesFolder() / "DB" / "Translations.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    kel::scene::SceneStack& Stack() { return *kel::scene::SceneStack::Instance(); }

    // Pushes the scene (additive, unconfigured) and gives its entry once it is shown; none when
    // the push failed.
    template <class Entry>
    Entry* Push(const Key& a_scene) {
        const auto pushed = Stack().Push(a_scene, false, kel::scene::PushMode::Additive);
        const bool pushedInTime = StepUntil([&] { return pushed->Completed(); }, 60);
        EXPECT_TRUE(pushedInTime) << testing::PrintToString(LogLines());
        return dynamic_cast<Entry*>(pushed->SceneEntry());
    }
    // The id of the entry on top of the stack; "-" when the stack is empty.
    std::string TopId() {
        const auto scenes = Stack().Scenes();
        return scenes.empty() ? "-" : scenes.back()->Id().FullPath();
    }
};

}  // namespace hqtest
