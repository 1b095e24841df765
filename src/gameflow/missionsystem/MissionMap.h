#pragma once
// The mission map's models: the missions of the mission store shown as markers on the map of
// the city "DodaVuvaVodaRevo".
//
// MissionMapConfiguration ("DodaVuvaVodaRevo"): the map's locations, location key -> position
// (filled by its view from the scene's key holders).
//
// MissionController: the missions of a store placed on a map: each mission in store order gets
// the position of its location and is listed. A mission whose location is not on the map is
// logged ("MissionController cannot place mission {0}: location {1} is not on the map {2}")
// and not listed.
//
// MissionTargetView ("MissionTargetView<n>"): one marker. Load places it at the mission's
// position, shows the mission's properties (PropertyAccess), its brief (translation of id +
// "Brief" in "Mission") and its gains (the outcome text of the gain stats), gives the start
// button the kind's icon and the marker the kind's colour name (the signalizing "Color"):
// "Story" cyan, "Multiplayer" magenta, "Hotseat" orange, "Wave" red; another kind is logged
// and keeps the colour. Pressing the selection button selects it, then the start button takes
// the marker's colour.
//
// MissionTargetSystem ("MissionTargetSystem"): one pooled marker (template "MissionTargetView")
// per mission. A marker goes as soon as its mission's state changes; a start button released
// emits "Confirmed".
//
// MissionDetailDialog (window id + "MissionDetailWindow"): the briefing. Load shows the kind
// (header and icon), the gains then the pains, the mission's title, its brief as the message
// and its detail picture. Its start button stores the mission under "MissionType" and pushes
// the lobby, configured and additive: "NetworkMissionMapConfiguration" for a "Multiplayer"
// mission, else "MissionMapConfiguration"; the dialog stays open below it. Without a mission
// the start is logged and does nothing.
//
// MissionMapWindow ("MissionMapWindow"): the map's frame. Init makes the arrow system and the
// mission system over their template factories; Show lists the markers and one arrow per
// marker; Hide removes them all. A confirmed marker opens its briefing; a confirmation while
// no marker is selected is logged and does nothing.
//
// Make each with KObject::Make<T>(...).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ArrowTargetSystem.h"
#include "battlefield/game/target/TargetView.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/AbstractMissionDetailDialog.h"
#include "gameflow/missionsystem/MissionDB.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Frame.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"

namespace vandrel::missionsystem {

class MissionMapConfiguration : public kel::mvc::KComponent {
public:
    using LocationMap = std::unordered_map<kel::structure::Key, platform::Vector3,
                                           kel::structure::KeyHasher>;

    explicit MissionMapConfiguration(kel::structure::Key a_id);

    // The map's id "DodaVuvaVodaRevo".
    static const kel::structure::Key& k_DodaVuvaVodaRevo();

    [[nodiscard]] const LocationMap& Locations() const noexcept { return m_locations; }
    // Replaces the locations.
    void InitLocations(LocationMap a_locations) { m_locations = std::move(a_locations); }

private:
    LocationMap m_locations;
};

using MissionMapConfigurationPtr = std::shared_ptr<MissionMapConfiguration>;

class MissionController {
public:
    // None for either gives no missions.
    MissionController(const MissionDBPtr& a_missionDB,
                      const MissionMapConfigurationPtr& a_configuration);

    [[nodiscard]] const std::vector<AbstractMissionPtr>& AvailableMissions() const noexcept {
        return m_availableMissions;
    }

private:
    std::vector<AbstractMissionPtr> m_availableMissions;
};

using MissionControllerPtr = std::shared_ptr<MissionController>;

class MissionTargetView : public kel::game::target::TargetView {
public:
    explicit MissionTargetView(kel::structure::Key a_id);

    // The view kind "MissionTargetView".
    static const kel::structure::Key& k_MissionTargetView();
    // The colour name of the kind; Key::Null() for another kind.
    [[nodiscard]] static kel::structure::Key KindColor(const kel::structure::Key& a_kind);

    // None is ignored.
    void Load(const AbstractMissionPtr& a_mission);
    // Forgets the mission, then the base Unload.
    void Unload() override;

    [[nodiscard]] kel::structure::Key Color() const { return m_color->Value(); }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& StartButton() const noexcept {
        return m_startButton;
    }
    [[nodiscard]] const kel::ui::controls::PropertyAccessViewControlPtr& PropertyAccess()
        const noexcept {
        return m_propertyAccess;
    }
    [[nodiscard]] const AbstractMissionPtr& Payload() const noexcept { return m_payload; }
    [[nodiscard]] const kel::ui::LabelPtr& OutcomeLabel() const noexcept { return m_outcomeLabel; }
    [[nodiscard]] const kel::ui::LabelPtr& DescriptionLabel() const noexcept {
        return m_descriptionLabel;
    }

protected:
    void onSelectionButtonClickedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter)
        override;

private:
    kel::basic::SignalizingPropertyPtr<kel::structure::Key> m_color;
    kel::ui::GraphicalTextButtonPtr m_startButton;
    kel::ui::controls::PropertyAccessViewControlPtr m_propertyAccess;
    AbstractMissionPtr m_payload;
    kel::ui::LabelPtr m_outcomeLabel;
    kel::ui::LabelPtr m_descriptionLabel;
};

using MissionTargetViewPtr = std::shared_ptr<MissionTargetView>;

class MissionTargetSystem : public kel::game::target::AbstractTargetSystem {
public:
    explicit MissionTargetSystem(kel::game::target::TemplateFactoryRef a_templateFactory);

    // Removes every marker, then offers one per mission, in order; true.
    bool LoadMissions(const std::vector<AbstractMissionPtr>& a_missions);
    // The mission of the selected marker; none when no marker is selected.
    [[nodiscard]] AbstractMissionPtr SelectedTargetMission() const;
    // Removes the marker (its mission's state changed).
    void onMissionStateChanges(const kel::game::target::TargetViewPtr& a_view);

protected:
    void disconnectTarget(const kel::game::target::TargetViewPtr& a_view) override;
    [[nodiscard]] kel::game::target::TargetViewPtr create(const kel::structure::Key& a_id) override;

private:
    void onMissionConfirmPressed(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::resource::ResourceLinksPtr m_links;
    kel::basic::Signal m_confirmed;
};

using MissionTargetSystemPtr = std::shared_ptr<MissionTargetSystem>;

class MissionDetailDialog : public AbstractMissionDetailDialog {
public:
    explicit MissionDetailDialog(kel::structure::Key a_id);

    void Load(const AbstractMissionPtr& a_mission) override;

    [[nodiscard]] const kel::ui::LabelPtr& TitleLabel() const noexcept { return m_titleLabel; }
    [[nodiscard]] const kel::ui::ImagePtr& MissionDetailSprite() const noexcept {
        return m_missionDetailSprite;
    }

private:
    void onStartButtonClicked(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::LabelPtr m_titleLabel;
    kel::ui::ImagePtr m_missionDetailSprite;
};

using MissionDetailDialogPtr = std::shared_ptr<MissionDetailDialog>;

class MissionMapWindow : public kel::ui::Frame {
public:
    MissionMapWindow(kel::structure::Key a_id, MissionControllerPtr a_controller);

    // Makes both target systems; a second Init does nothing.
    void Init(kel::game::target::TemplateFactoryRef a_arrowFactory,
              kel::game::target::TemplateFactoryRef a_markerFactory);
    void Show() override;
    void Hide() override;

    [[nodiscard]] const MissionDetailDialogPtr& MissionDetailWindow() const noexcept {
        return m_missionDetailWindow;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::target::ArrowTargetSystem>& ArrowTargetSystem()
        const noexcept {
        return m_arrowTargetSystem;
    }
    [[nodiscard]] const MissionTargetSystemPtr& MissionTargetSystem() const noexcept {
        return m_missionTargetSystem;
    }
    [[nodiscard]] const MissionControllerPtr& Controller() const noexcept { return m_controller; }

private:
    void onMissionTargetConfirmed(const kel::basic::BasicSignalParameterPtr& a_parameter);

    MissionControllerPtr m_controller;
    MissionDetailDialogPtr m_missionDetailWindow;
    std::shared_ptr<kel::game::target::ArrowTargetSystem> m_arrowTargetSystem;
    MissionTargetSystemPtr m_missionTargetSystem;
};

using MissionMapWindowPtr = std::shared_ptr<MissionMapWindow>;

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::MissionMapConfiguration,
              "KEL.Game.Vandrel.MissionSystem.MissionMapConfiguration")
KEL_TYPE_NAME(vandrel::missionsystem::MissionController,
              "KEL.Game.Vandrel.MissionSystem.MissionController")
KEL_TYPE_NAME(vandrel::missionsystem::MissionTargetView,
              "KEL.Game.Vandrel.MissionSystem.MissionTargetView")
KEL_TYPE_NAME(vandrel::missionsystem::MissionTargetSystem,
              "KEL.Game.Vandrel.MissionSystem.MissionTargetSystem")
KEL_TYPE_NAME(vandrel::missionsystem::MissionDetailDialog,
              "KEL.Game.Vandrel.MissionSystem.MissionDetailDialog")
KEL_TYPE_NAME(vandrel::missionsystem::MissionMapWindow,
              "KEL.Game.Vandrel.MissionSystem.MissionMapWindow")
