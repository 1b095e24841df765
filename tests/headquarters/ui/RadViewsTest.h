#pragma once
// The fixture of the Rad views, the dialogs and the room: the headquarters fixture (a faction's
// state built from its files over a manual clock) with the game's texts for the dialogs and the
// room, a scene stack that records its requests, tells a top entry the test sets and answers
// "RadBuyWindow" with a stand-in shop, a progress client of a
// type of its own that records what it is told to finish, and the input a view writes into a
// button.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/basic/StateCompleteable.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/ui/IRadBuyObserver.h"
#include "platform/engine/Scene.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneLoadState.h"
#include "ui/scene/SceneRequests.h"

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

// The content tests' recording scene stack, which also tells a top entry the test sets and
// answers a push of the shop's scene with the stand-in shop (when one is set).
class RecordingScenes : public contenttest::RecordingScenes {
public:
    std::shared_ptr<kel::basic::ICompleteable> Push(const Key& a_id, bool a_configure,
                                                    kel::scene::PushMode a_mode) override {
        auto pushed = contenttest::RecordingScenes::Push(a_id, a_configure, a_mode);
        if (a_id.FullPath() != "RadBuyWindow" || shop == nullptr) {
            return pushed;
        }
        shopLoad = KObject::Make<kel::scene::SceneLoadState>();
        shopLoad->SetSceneEntry(shop);
        if (!deferShop) {
            shopLoad->Succeed();
        }
        return shopLoad;
    }
    [[nodiscard]] Key TopId() override { return top; }

    FakeShop* shop = nullptr;
    bool deferShop = false;  // the shop's load completes when the test says
    std::shared_ptr<kel::scene::SceneLoadState> shopLoad;
    Key top;  // the entry on top; absent: an empty stack
};

using contenttest::Release;

class RadViewsTest : public hqtest::HeadquartersTest {
protected:
    RadViewsTest() {
        const std::string source = datatest::DataPath("texts.db");
        datatest::BuildTranslations(
            source, {{"English", "Base", "Progress.InstantFinish", "Finish {0} for {1} RAD?"},
                     {"English", "Base", "Progress.RadInsufficient", "You need {0} RAD"},
                     {"English", "UI", "Instant", "Instant"},
                     {"English", "UI", "Button.Finish", "Finish"},
                     {"English", "UI", "Button.Cancel", "Cancel"},
                     {"English", "Base", "Council.Room.Headquarter", "Headquarters"},
                     {"English", "Base", "Hangar", "Hangar"},
                     {"English", "Base", "Bridge", "Bridge"},
                     {"English", "Base", "Lab", "Laboratory"},
                     {"English", "Base", "Archive", "Archive"},
                     {"English", "Room", "Missions", "Mission map"}});
        std::filesystem::copy_file(source,
                                   testsupport::ResourcesFolder() / "DB" / "Translations.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Builds the Council's state and a fake client over its progress controller.
    void BuildWithClient() {
        state = Build();
        ASSERT_NE(state, nullptr);
        client = KObject::Make<FakeClient>(state->ProgressManager());
    }
    // A stand-in shop in the first scene, loaded by the next push of "RadBuyWindow".
    // With a_deferred, the shop's load completes only when ShopLoad() is told to succeed.
    FakeShop& OpenableShop(bool a_deferred = false) {
        auto* shop =
            Engine().Scenes().ActiveScene().CreateObject("RadBuyWindow")->AddBehavior<FakeShop>();
        m_scenes->shop = shop;
        m_scenes->deferShop = a_deferred;
        return *shop;
    }
    [[nodiscard]] const std::shared_ptr<kel::scene::SceneLoadState>& ShopLoad() const {
        return m_scenes->shopLoad;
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
    // The id the stack answers as its top entry (absent: an empty stack).
    void SetTopScene(const Key& a_top) { m_scenes->top = a_top; }

    vandrel::base::BaseStateManagerPtr state;
    std::shared_ptr<FakeClient> client;

private:
    std::shared_ptr<RecordingScenes> m_scenes = std::make_shared<RecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

}  // namespace radviewstest
