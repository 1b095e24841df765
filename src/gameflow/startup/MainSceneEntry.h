#pragma once
// MainSceneEntry: the entry of the scene "Main", the first scene the game loads and the one a
// finished match returns to. Load runs once per entry, by the entry itself when it starts and
// again (doing nothing) when the scene stack loads "Main"; it gives a sequence of steps, each
// run once the one before has completed:
//
//   once per process: the frame rate is set to 60 and the crafting controller made, then
//     A  the shown UI's canvas: UIDynamicShowSystem.Init("Canvas" oriented, "UI");
//     B  the crafting icons, the loading indicator ("MostTopArea"), the message system
//        ("MainMessageArea": "Message.Error", "Message.Warning"), the dialog system
//        ("DialogArea": "Dialog.Ok", "Dialog.ApplyRevert", "Dialog.TextInput") and the button
//        system ("ButtonArea": "Button.Circle", "Button.Circle.Spacer", "Button.Quad"), all in
//        the category "UI", as one step over the five;
//   every time: the version label shows Version::Game, then
//     C  "UIDB" (not configured) and "CampaignSelection" (configured) pushed additively;
//     D  the colour table made (complete at once).
//
// A second Load on the same entry gives a completed completable and does nothing else. A step
// that never completes holds back the rest; there is no time-out. Unload, Show and Hide do
// nothing.
//
// MainSceneEntry_deprecated: the older entry of "Main", with a process flag of its own and the
// same steps A, B and D; its step C pushes "UIDB" (not configured), "FactionSelection" and
// "MainMenu" (configured), all additively, and once the three have loaded shows the main
// menu's frame. The scene data of "Main" carries one of the two; the game's carries
// MainSceneEntry.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/CompletableSequence.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::startup {

class MainSceneEntry_deprecated;

class MainSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    MainSceneEntry() = default;

    // The entry's id, "Main".
    static const kel::structure::Key& kMain();
    // The frame rate the first Load sets.
    static constexpr int kFrameRate = 60;

    [[nodiscard]] kel::structure::Key Id() const override { return kMain(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Show() override {}
    void Hide() override {}

    // Scene data: the label of the version text.
    void SetVersionLabel(platform::TextGraphic* a_label) { m_version = a_label; }

    // True once a Load ran in this process.
    [[nodiscard]] static bool GlobalLoaded() noexcept { return m_globalLoaded; }

protected:
    void Start() override;

private:
    friend class MainSceneEntry_deprecated;  // shares steps A, B and D

    // A new sequence with steps A and B when the process flag is not set (setting it, the
    // frame rate and the crafting controller), the version shown on the label.
    static std::shared_ptr<kel::basic::CompletableSequence> beginLoad(
        bool& a_globalLoaded, platform::TextGraphic* a_version);
    // The steps (see above).
    static std::shared_ptr<kel::basic::ICompleteable> loadDynamicShowSytem();
    static std::shared_ptr<kel::basic::ICompleteable> loadMessageSystem();
    static std::shared_ptr<kel::basic::ICompleteable> loadDB();
    static std::shared_ptr<kel::basic::ICompleteable> loadScenes();

    static inline bool m_globalLoaded = false;
    bool m_loaded = false;
    platform::Ref<platform::TextGraphic> m_version;
};

class MainSceneEntry_deprecated : public kel::scene::AbstractSceneEntry {
public:
    MainSceneEntry_deprecated() = default;

    [[nodiscard]] kel::structure::Key Id() const override { return MainSceneEntry::kMain(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Show() override {}
    void Hide() override {}

    void SetVersionLabel(platform::TextGraphic* a_label) { m_version = a_label; }
    [[nodiscard]] static bool GlobalLoaded() noexcept { return m_globalLoaded; }

protected:
    void Start() override;

private:
    std::shared_ptr<kel::basic::ICompleteable> loadScenes();
    void showMainMenu(const kel::basic::BasicSignalParameterPtr& a_parameter);

    static inline bool m_globalLoaded = false;
    bool m_loaded = false;
    platform::Ref<platform::TextGraphic> m_version;
    std::shared_ptr<kel::basic::ICompleteable> m_mainMenuLoader;
};

}  // namespace vandrel::startup

KEL_TYPE_NAME(vandrel::startup::MainSceneEntry, "KEL.Game.Vandrel.MainSceneEntry")
KEL_TYPE_NAME(vandrel::startup::MainSceneEntry_deprecated,
              "KEL.Game.Vandrel.MainSceneEntry_deprecated")
