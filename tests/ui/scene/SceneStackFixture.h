#pragma once
// The scene stack's test fixture: a headless engine with the show system and the loading
// indicator in place, screens whose entries note every call in one journal, an analytics
// service that notes every visit and close, and "Main" pushed as the game pushes it.
//
// Scenes: Main, A, B, C, Old, N (entries ready at once); Slow (its entry's Load completes two
// frames after it is called); Bare (its only entry is of another id, "Stray"); Menu in both
// configured forms (Menu.Landscape.Touch, Menu.Portrait.Touch). The screen is 1920 x 1080.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/Completeable.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/analytics/Tracker.h"
#include "platform/Analytics.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "ui/game/ui/LoadingIndicator.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/Keys.h"
#include "ui/scene/SceneStack.h"

namespace scenetest {

using kel::scene::AbstractSceneEntry;
using kel::scene::SceneStack;
using kel::structure::Key;
using Strings = std::vector<std::string>;

// The entries' calls, "<id>.<call>", in order; it outlives every entry.
class Journal : public kel::basic::KObject {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(Key("scenetest.Journal"));
    }
    Strings lines;
};

inline const std::shared_ptr<Journal>& TheJournal() {
    static const auto* s_journal = new std::shared_ptr<Journal>(kel::basic::KObject::Make<Journal>());
    return *s_journal;
}

// An entry that notes its calls; its Load completes after the given number of frames.
class TestEntry final : public AbstractSceneEntry {
public:
    TestEntry(std::string a_id, int a_loadFrames) : m_id(std::move(a_id)), m_loadFrames(a_loadFrames) {}

    [[nodiscard]] Key Id() const override { return Key(m_id); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override {
        note("Load");
        ++loads;
        if (m_loadFrames == 0) {
            return kel::basic::CompletedCompleteable::Make();
        }
        m_framesLeft = m_loadFrames;
        m_loading = kel::basic::KObject::Make<kel::basic::Completeable>();
        return m_loading;
    }
    void Unload() override { note("Unload"); }
    void Hide() override { note("Hide"); }
    void Show() override { note("Show"); }

    int loads = 0;

protected:
    void Awake() override {
        const std::shared_ptr<Journal>& journal = TheJournal();
        Connect(journal.get(), kel::scene::Keys::Scene().Popped,
                kel::basic::SlotDelegate(kel::basic::SlotGuard(journal),
                                         [this](const kel::basic::BasicSignalParameterPtr&) {
                                             note("Popped");
                                         }));
    }
    void Update() override {
        if (m_loading != nullptr && --m_framesLeft == 0) {
            std::exchange(m_loading, nullptr)->SignalizeComplete();
        }
    }

private:
    void note(const char* a_call) { TheJournal()->lines.push_back(m_id + "." + a_call); }

    std::string m_id;
    int m_loadFrames;
    int m_framesLeft = 0;
    std::shared_ptr<kel::basic::Completeable> m_loading;
};

// Notes "visit <to> from <from>" and "close <scene>".
class AnalyticsRecorder final : public platform::IAnalyticsService {
public:
    void ScreenVisit(std::string_view a_screen, const platform::AnalyticsFields& a_fields) override {
        lines.push_back("visit " + std::string(a_screen) + " from " + a_fields.at(0).second);
    }
    void CustomEvent(std::string_view a_event, const platform::AnalyticsFields& a_fields) override {
        if (a_event == "close_scene") {
            lines.push_back("close " + a_fields.at(0).second);
        }
    }
    Strings lines;
};

class SceneStackTest : public testsupport::EngineTest {
protected:
    SceneStackTest() {
        m_previousAnalytics = platform::SetAnalyticsService(&m_analytics);
        kel::analytics::Tracker::SetAnalytics(true);
        Engine().Screen().SetSize(1920, 1080);
        for (const char* id : {"Main", "A", "B", "C", "Old", "N"}) {
            AddEntryScene(id, id, 0);
        }
        AddEntryScene("Slow", "Slow", 2);
        AddEntryScene("Bare", "Stray", 0);
        AddEntryScene("Menu.Landscape.Touch", "Menu", 0);
        AddEntryScene("Menu.Portrait.Touch", "Menu", 0);
        AddTemplate("UI.Canvas", [](platform::SceneObject& a_root) {
            platform::SceneObject* area = a_root.GetEngine().CreateObject("Loading", &a_root);
            area->AddBehavior<kel::structure::KeyHolderWriter>(Key("Loading"));
            area->AddBehavior<kel::game::ui::UIArea>();
        });
        AddTemplate("UI.LoadingIndicator", [](platform::SceneObject&) {});
    }
    ~SceneStackTest() override {
        kel::analytics::Tracker::SetAnalytics(false);
        platform::SetAnalyticsService(m_previousAnalytics);
    }

    void SetUp() override {
        const auto shows = kel::game::ui::UIDynamicShowSystem::Instance()->Init(Key("Canvas"), Key("UI"));
        ASSERT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
        const auto indicator =
            kel::game::ui::LoadingIndicator::Instance()->Init(Key("Loading"), Key("UI"));
        ASSERT_TRUE(StepUntil([&] { return indicator->Completed(); }, 10));
        Stack().Push(Key("Main"), false, SceneStack::PushMode::Single);
        Settle();
        Clear();
    }

    // A scene of the name holding one entry of the id.
    void AddEntryScene(const std::string& a_name, std::string a_id, int a_loadFrames) {
        AddScene(a_name, [a_id, a_loadFrames](platform::Scene& a_scene) {
            a_scene.CreateObject(a_id + "Entry")->AddBehavior<TestEntry>(a_id, a_loadFrames);
        });
    }

    SceneStack& Stack() { return *SceneStack::Instance(); }
    bool IndicatorShown() { return kel::game::ui::LoadingIndicator::Instance()->IsShown(); }

    // Steps until no push is pending, then long enough for the unloads asked for to complete.
    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return Stack().PendingCount() == 0; }, 60));
        StepFrames(Engine().Scenes().LoadLatency() + 1);
    }
    void Clear() {
        TheJournal()->lines.clear();
        m_analytics.lines.clear();
    }

    Strings EngineScenes() {
        Strings names;
        for (const platform::Scene* scene : Engine().Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }
    static Strings Ids(const std::vector<AbstractSceneEntry*>& a_entries) {
        Strings ids;
        for (const AbstractSceneEntry* entry : a_entries) {
            ids.push_back(entry->Id().FullPath());
        }
        return ids;
    }
    Strings StackIds() { return Ids(Stack().Scenes()); }
    Strings LoadedIds() { return Ids(Stack().LoadedScenes()); }
    const Strings& JournalLines() { return TheJournal()->lines; }
    const Strings& AnalyticsLines() { return m_analytics.lines; }

private:
    AnalyticsRecorder m_analytics;
    platform::IAnalyticsService* m_previousAnalytics = nullptr;
};

}  // namespace scenetest
