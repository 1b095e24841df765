/*
 * Carries a mission from the store to its lobby. The controller places the missions, the window
 * hands them to the target system, and that shows them as markers. A marker's start button comes
 * back to the window as the Confirmed signal, upon which the window opens the briefing for the
 * selected mission; the briefing's own button stores the mission for the next scene and pushes the
 * lobby. Markers appear only if the window's Init ran before Show. Missions are shared objects, so
 * a state change made elsewhere reaches the marker.
 */
#include "gameflow/missionsystem/MissionMap.h"

#include <optional>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/mvc/ComponentProperties.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "data/translation/Translator.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/MissionHelper.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"

namespace vandrel::missionsystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;
using kel::ui::UIItem;
using TranslationKeys = vandrel::translation::Keys;

MissionMapConfiguration::MissionMapConfiguration(Key a_id) : KComponent(std::move(a_id)) {}

const Key& MissionMapConfiguration::k_DodaVuvaVodaRevo() {
    return StaticKey<"DodaVuvaVodaRevo">();
}

// Placement happens once, here: locations given to the configuration later do not bring in a
// mission that was left out.
MissionController::MissionController(const MissionDBPtr& a_missionDB,
                                     const MissionMapConfigurationPtr& a_configuration) {
    if (a_missionDB == nullptr || a_configuration == nullptr) {
        return;
    }
    const auto& locations = a_configuration->Locations();
    for (const AbstractMissionPtr& mission : a_missionDB->Missions()) {
        const auto found = locations.find(mission->Location());
        if (found == locations.end()) {
            kel::debug::Logger::Error(
                "MissionController",
                kel::Format("MissionController cannot place mission {0}: location {1} is not on "
                            "the map {2}",
                            mission->Id(), mission->Location(), a_configuration->Id()));
            continue;
        }
        // Writes to the shared mission object itself; MissionTargetView::Load later reads the
        // position from there.
        mission->SetLocationPosition(found->second);
        m_availableMissions.push_back(mission);
    }
}

MissionTargetView::MissionTargetView(Key a_id)
    : TargetView(a_id),
      m_startButton(KObject::Make<kel::ui::GraphicalTextButton>(
          UIItem::ChildId(a_id, StaticKey<"StartButton">()))),
      m_propertyAccess(KObject::Make<kel::ui::controls::PropertyAccessViewControl>(
          UIItem::ChildId(a_id, StaticKey<"PropertyAccessViewControl">()))),
      m_outcomeLabel(
          KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"OutcomeLabel">()))),
      m_descriptionLabel(
          KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"DescriptionLabel">()))) {
    // Holds Key::Null() until Load finds a colour for the mission's kind.
    m_color = kel::mvc::AddSignalizingProperty(*this, kel::ui::Keys::Renderer().Color, Key::Null());
    m_startButton->Label()->SetText(Translator::Translation(TranslationKeys::UI().ButtonSelect,
                                                            TranslationKeys::Namespace().UI));
}

const Key& MissionTargetView::k_MissionTargetView() {
    return StaticKey<"MissionTargetView">();
}

Key MissionTargetView::KindColor(const Key& a_kind) {
    const Keys::MissionTypes& kinds = Keys::Types();
    const vandrel::ui::Keys::ColorKeys& colors = vandrel::ui::Keys::Colors();
    if (a_kind == kinds.Story) {
        return colors.Cyan;
    }
    if (a_kind == kinds.Multiplayer) {
        return colors.Magenta;
    }
    if (a_kind == kinds.Hotseat) {
        return colors.Orange;
    }
    if (a_kind == kinds.Wave) {
        return colors.Red;
    }
    // Load takes this null key as the sign that there is no colour to set.
    return Key::Null();
}

void MissionTargetView::Load(const AbstractMissionPtr& a_mission) {
    if (a_mission == nullptr) {
        return;
    }
    SetPosition(a_mission->LocationPosition());
    m_payload = a_mission;
    m_propertyAccess->Load(a_mission);
    const Key& missions = TranslationKeys::Namespace().Mission;
    m_descriptionLabel->SetText(
        Translator::Translation(a_mission->Id() + TranslationKeys::Sub().Brief, missions));
    // The marker shows gains only; the pains first appear in the briefing, whose list holds both.
    m_outcomeLabel->SetText(MissionHelper::OutcomeText(a_mission->GainStats()));
    const Key kind = a_mission->MissionType();
    m_startButton->Icon()->Load(
        vandrel::ui::UIResourceController::Instance().Icon(StaticKey<"Mission">() + kind));
    const Key color = KindColor(kind);
    if (color == Key::Null()) {
        kel::debug::Logger::Error(
            Id(), kel::Format("MissionTargetView cannot find color for mission {0} type {1}",
                              a_mission->Id(), kind));
    } else {
        m_color->SetValue(color);
    }
    // Comes last, when position, payload, texts and colour have been dealt with, so that a
    // listener finds the marker filled.
    emitLoaded();
}

// Gives up the marker's share of the mission. From here on Payload() is null, and disconnectTarget
// can no longer find the state connection through it.
void MissionTargetView::Unload() {
    m_payload = nullptr;
    m_propertyAccess->Unload();
    TargetView::Unload();
}

void MissionTargetView::onSelectionButtonClickedSlot(const BasicSignalParameterPtr& a_parameter) {
    TargetView::onSelectionButtonClickedSlot(a_parameter);
    // The colour is read at the click, so the button gets whatever m_color holds at that moment,
    // not a value fixed when the marker was made.
    m_startButton->SetColor(m_color->Value());
}

MissionTargetSystem::MissionTargetSystem(kel::game::target::TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(StaticKey<"MissionTargetSystem">(), std::move(a_templateFactory)),
      m_links(ViewLinks(MissionTargetView::k_MissionTargetView())),
      m_confirmed(this) {
    // Registered by key so that the window can connect to it in its Init.
    addSignal(kel::basic::Keys::Signal().Confirmed, m_confirmed);
}

bool MissionTargetSystem::LoadMissions(const std::vector<AbstractMissionPtr>& a_missions) {
    // Old markers go first, so repeated calls, one for each Show of the window, replace the
    // markers instead of adding duplicates.
    removeTargets();
    for (const AbstractMissionPtr& mission : a_missions) {
        if (mission == nullptr) {
            continue;
        }
        const auto view = retrieve<MissionTargetView>(m_links);
        // A mission for which no view can be had is passed over silently; the result is true all
        // the same.
        if (view == nullptr) {
            continue;
        }
        // The handler holds the marker weakly, because a strong pointer in the mission's
        // connection would keep the marker alive. Once the marker is gone, lock() gives null,
        // which onMissionStateChanges ignores.
        const std::weak_ptr<MissionTargetView> watched = view;
        mission->Connect(this, Keys::Mission().State,
                         SlotDelegate(kel::basic::SlotGuard(this),
                                      [this, watched](const BasicSignalParameterPtr&) {
                                          onMissionStateChanges(watched.lock());
                                      }));
        // disconnectTarget has to name the same signal and slot to undo this; a pooled marker that
        // kept the old connection would emit Confirmed twice when used again.
        view->StartButton()->Connect(this, kel::ui::Keys::Signal::Input().Released,
                                     SlotDelegate(this, &MissionTargetSystem::onMissionConfirmPressed));
        // Sets the payload, which disconnectTarget needs later to find the state connection made
        // above.
        view->Load(mission);
    }
    return true;
}

AbstractMissionPtr MissionTargetSystem::SelectedTargetMission() const {
    const auto view = std::dynamic_pointer_cast<MissionTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

// The new state is not looked at: a change to "Succeeded" removes the marker just as one to
// "Failed" does.
void MissionTargetSystem::onMissionStateChanges(const kel::game::target::TargetViewPtr& a_view) {
    if (a_view != nullptr) {
        removeTarget(a_view);
    }
}

// Undoes the two connections LoadMissions makes for a marker. The button needs no payload and
// comes first; the state connection is looked up by its sender, the mission, so the payload must
// still be set at this point.
void MissionTargetSystem::disconnectTarget(const kel::game::target::TargetViewPtr& a_view) {
    const auto view = std::dynamic_pointer_cast<MissionTargetView>(a_view);
    if (view == nullptr) {
        return;
    }
    (void)view->StartButton()->Disconnect(
        this, kel::ui::Keys::Signal::Input().Released,
        SlotDelegate(this, &MissionTargetSystem::onMissionConfirmPressed));
    if (view->Payload() == nullptr) {
        return;
    }
    // The state slot is a lambda, so no method pointer can name it as with the button; the
    // bookkeeper finds the connection by sender and signal key instead.
    const std::optional<kel::basic::Connection> connection =
        SubscribingBookkeeper().FindFirst(view->Payload().get(), Keys::Mission().State);
    if (connection.has_value()) {
        (void)connection->Disconnect();
    }
}

// Fixes the concrete marker type of this system, which the casts in SelectedTargetMission and
// disconnectTarget expect.
kel::game::target::TargetViewPtr MissionTargetSystem::create(const Key& a_id) {
    return KObject::Make<MissionTargetView>(a_id);
}

void MissionTargetSystem::onMissionConfirmPressed(const BasicSignalParameterPtr&) {
    // The signal names no mission. The window asks SelectedTargetMission for it, so a marker has
    // to be selected by then.
    m_confirmed.Emit();
}

MissionDetailDialog::MissionDetailDialog(Key a_id)
    : AbstractMissionDetailDialog(a_id),
      m_titleLabel(KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"TitleLabel">()))),
      m_missionDetailSprite(KObject::Make<kel::ui::Image>(
          UIItem::ChildId(a_id, StaticKey<"MissionDetailSprite">()))) {
    ApplyButton()->Label()->SetText(Translator::Translation(TranslationKeys::UI().ButtonStart,
                                                            TranslationKeys::Namespace().UI));
    // The inherited apply button serves as the start button. It is connected once here and not in
    // Load, so showing several missions in turn does not add connections.
    ApplyButton()->Connect(this, kel::ui::Keys::Signal::Input().Released,
                           SlotDelegate(this, &MissionDetailDialog::onStartButtonClicked));
}

void MissionDetailDialog::Load(const AbstractMissionPtr& a_mission) {
    // The base has the same check, but it only leaves its own Load; the lines below read a_mission
    // and need this one.
    if (a_mission == nullptr) {
        return;
    }
    AbstractMissionDetailDialog::Load(a_mission);
    const Key& missions = TranslationKeys::Namespace().Mission;
    m_titleLabel->SetText(Translator::Translation(a_mission->Id(), missions));
    Message()->SetText(
        Translator::Translation(a_mission->Id() + TranslationKeys::Sub().Brief, missions));
    // Missions may come without resources. A resource found under the key but of another type
    // turns into null in the cast, and that null is what the image's Load receives.
    if (const auto& links = a_mission->Resources()) {
        m_missionDetailSprite->Load(
            std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
                links->FindResource(kel::resource::Keys::Sprite().DetailSprite)));
    }
}

void MissionDetailDialog::onStartButtonClicked(const BasicSignalParameterPtr&) {
    const AbstractMissionPtr& mission = Mission();
    if (mission == nullptr) {
        kel::debug::Logger::Error(Id(), "MissionDetailDialog cannot start: no mission is loaded");
        return;
    }
    // Stored before the push, so the mission is already in the transfer store when the lobby is
    // requested.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        Keys::Mission().MissionType, mission);
    const Key& lobby = mission->MissionType() == Keys::Types().Multiplayer
                           ? StaticKey<"NetworkMissionMapConfiguration">()
                           : StaticKey<"MissionMapConfiguration">();
    (void)kel::scene::SceneRequests::Push(lobby, true, kel::scene::PushMode::Additive);
}

// The briefing dialog exists from the start, while the target systems wait for Init, which brings
// their template factories.
MissionMapWindow::MissionMapWindow(Key a_id, MissionControllerPtr a_controller)
    : Frame(a_id),
      m_controller(std::move(a_controller)),
      m_missionDetailWindow(KObject::Make<MissionDetailDialog>(
          UIItem::ChildId(a_id, StaticKey<"MissionDetailWindow">()))) {}

void MissionMapWindow::Init(kel::game::target::TemplateFactoryRef a_arrowFactory,
                            kel::game::target::TemplateFactoryRef a_markerFactory) {
    // This pointer stands for both systems: it is set after the arrow system, so once it is
    // non-null both exist. Show and Hide test only this one and then use both.
    if (m_missionTargetSystem != nullptr) {
        return;
    }
    m_arrowTargetSystem = KObject::Make<kel::game::target::ArrowTargetSystem>(std::move(a_arrowFactory));
    m_missionTargetSystem = KObject::Make<vandrel::missionsystem::MissionTargetSystem>(
        std::move(a_markerFactory));
    m_missionTargetSystem->Connect(this, kel::basic::Keys::Signal().Confirmed,
                                   SlotDelegate(this, &MissionMapWindow::onMissionTargetConfirmed));
}

void MissionMapWindow::Show() {
    Frame::Show();
    if (m_missionTargetSystem == nullptr) {
        return;
    }
    (void)m_missionTargetSystem->LoadMissions(
        m_controller != nullptr ? m_controller->AvailableMissions()
                                : std::vector<AbstractMissionPtr>{});
    // Follows LoadMissions because the arrows are made from the markers listed there. The arrow
    // system gets a bare pointer, while the window holds the owning one.
    m_arrowTargetSystem->Load(m_missionTargetSystem.get());
}

void MissionMapWindow::Hide() {
    Frame::Hide();
    // Hiding before Init is allowed and then touches the frame alone.
    if (m_missionTargetSystem != nullptr) {
        m_missionTargetSystem->Hide();
        m_arrowTargetSystem->Hide();
    }
}

void MissionMapWindow::onMissionTargetConfirmed(const BasicSignalParameterPtr&) {
    const AbstractMissionPtr mission = m_missionTargetSystem->SelectedTargetMission();
    if (mission == nullptr) {
        kel::debug::Logger::Error(
            Id(), "MissionMapWindow cannot open a briefing: no mission marker is selected");
        return;
    }
    // Filled before it is shown, so the briefing does not open with the previous mission's
    // content.
    m_missionDetailWindow->Load(mission);
    m_missionDetailWindow->Show();
}

}  // namespace vandrel::missionsystem
