#pragma once
// The fixture of the Rad views and dialogs: the headquarters fixture (a faction's state built
// from its files over a manual clock) with the game's texts for the dialogs, a scene stack that
// records its pushes and answers "RadBuyWindow" with a stand-in shop, a progress client of a
// type of its own that records what it is told to finish, and the input a view writes into a
// button.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/StateCompleteable.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/ui/IRadBuyObserver.h"
#include "platform/engine/Scene.h"
#include "ui/UITestSupport.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneLoadState.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Button.h"
#include "ui/ui/Keys.h"

namespace radviewstest {

using kel::basic::KObject;
using kel::structure::Key;

// A client of the progress type "Fake" that records the ids it is told to finish.
class FakeClient : public kel::progresssystem::ProgressClientManager {
public:
    explicit FakeClient(kel::progresssystem::ProgressDBControllerPtr a_controller)
        : ProgressClientManager(std::move(a_controller), Key("Fake")) {}

    void InstantFinish(const Key& a_id) override {
        finished.push_back(a_id.FullPath());
        ProgressClientManager::InstantFinish(a_id);
    }

    std::vector<std::string> finished;
};

// The shop's scene entry as the insufficient dialog meets it: it keeps the observer.
class FakeShop : public kel::scene::AbstractSceneEntry, public vandrel::ui::IRadBuyObserver {
public:
    [[nodiscard]] Key Id() const override { return Key("RadBuyWindow"); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}
    void ExlusiveObserve(kel::basic::StateCompleteablePtr a_observer) override {
        observer = std::move(a_observer);
    }

    kel::basic::StateCompleteablePtr observer;
};

// Writes "push <id> configured|unconfigured single|additive" and "pop <id> <mode>"; a push of
// the shop's scene loads the stand-in shop (when one is set), every other push is complete.
class RecordingScenes : public kel::scene::ISceneRequests {
public:
    std::shared_ptr<kel::basic::ICompleteable> Push(const Key& a_id, bool a_configure,
                                                    kel::scene::PushMode a_mode) override {
        requests.push_back("push " + a_id.FullPath() +
                           (a_configure ? " configured" : " unconfigured") +
                           (a_mode == kel::scene::PushMode::Single ? " single" : " additive"));
        if (a_id.FullPath() == "RadBuyWindow" && shop != nullptr) {
            auto state = KObject::Make<kel::scene::SceneLoadState>();
            state->SetSceneEntry(shop);
            state->Succeed();
            return state;
        }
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
    FakeShop* shop = nullptr;
};

// What a button's view writes when the pointer is released over it.
inline void Release(kel::ui::Button& a_button) {
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}

class RadViewsTest : public hqtest::HeadquartersTest {
protected:
    RadViewsTest() {
        const std::string source = datatest::DataPath("texts.db");
        datatest::BuildTranslations(
            source, {{"English", "Base", "Progress.InstantFinish", "Finish {0} for {1} RAD?"},
                     {"English", "Base", "Progress.RadInsufficient", "You need {0} RAD"},
                     {"English", "UI", "Instant", "Instant"},
                     {"English", "UI", "Button.Finish", "Finish"},
                     {"English", "UI", "Button.Cancel", "Cancel"}});
        std::filesystem::copy_file(source, testsupport::ResourcesFolder() / "DB" / "Translations.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Builds the Council's state and a fake client over its progress controller.
    void BuildWithClient() {
        state = Build();
        ASSERT_NE(state, nullptr);
        client = KObject::Make<FakeClient>(state->ProgressManager());
    }
    // A stand-in shop in the first scene, loaded by the next push of "RadBuyWindow".
    FakeShop& OpenableShop() {
        auto* shop =
            Engine().Scenes().ActiveScene().CreateObject("RadBuyWindow")->AddBehavior<FakeShop>();
        m_scenes->shop = shop;
        return *shop;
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
    [[nodiscard]] const std::vector<std::string>& SceneRequests() const {
        return m_scenes->requests;
    }

    vandrel::base::BaseStateManagerPtr state;
    std::shared_ptr<FakeClient> client;

private:
    std::shared_ptr<RecordingScenes> m_scenes = std::make_shared<RecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

}  // namespace radviewstest
