#pragma once
// The views of the mission map, set up by the map's scene data.
//
// MissionMapConfigurationKBehavior: the map's locations are its key holders, one at each place
// of the map: binding fills the configuration's locations with holder key -> the holder's local
// position (of two holders of one key the later one's stays, with an error).
//
// MissionTargetViewKBehavior: one marker, made from the template "MissionTargetView". Binding
// binds the property display, the brief and gain labels and the start button; the marker's
// resting draw place is the number of its own child objects minus 2 (-1 until bound), and it
// moves there. On the view's "Loaded" it puts its rectangle at the view's position (anchored in
// its parent, the map); while the detail part is on it is drawn above the other markers (the
// last sibling), else at its resting place. Every colorizer among its children takes the
// marker's colour name once at binding and on every change (Key::Null() is left alone). It is
// not moved frame by frame: the map moves under it.
//
// MissionDetailDialogKBehavior: the briefing's view: the dialog's parts, then the picture, the
// title and the outcome list.
//
// ArrowImageColorizer: the image colorizer of an arrow, given to the arrow view as its colorizer.
//
// MissionMapWindowKBehavior: binding a window binds the briefing's view, runs Init with the
// arrow and marker template factories (watched), then binds the arrow system's view. Unbinding
// first ends every connection of the window, then unbinds.

#include <cstddef>
#include <vector>

#include "battlefield/game/target/engine/ArrowTargetSystemKBehavior.h"
#include "battlefield/game/target/engine/IColorizer.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolder.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::missionsystem::engine {

class MissionMapConfigurationKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    MissionMapConfigurationKBehavior() = default;

    void AddLocation(kel::structure::KeyHolder* a_holder) { m_locations.emplace_back(a_holder); }
    [[nodiscard]] std::size_t LocationCount() const noexcept { return m_locations.size(); }

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    std::vector<platform::Ref<kel::structure::KeyHolder>> m_locations;
};

class MissionTargetViewKBehavior : public kel::game::target::engine::TargetViewKBehavior {
public:
    MissionTargetViewKBehavior() = default;

    void SetPropertyAccessView(kel::ui::engine::PropertyAccessViewControlKBehavior* a_view) {
        m_propertyAccess = a_view;
    }
    void SetOutcomeLabel(kel::ui::engine::LabelKBehavior* a_view) { m_outcomeLabel = a_view; }
    void SetDescriptionLabel(kel::ui::engine::LabelKBehavior* a_view) {
        m_descriptionLabel = a_view;
    }
    void SetStartButton(kel::ui::engine::GraphicalTextButtonKBehavior* a_view) {
        m_startButton = a_view;
    }

    [[nodiscard]] int RestingDrawPosition() const noexcept { return m_restingDrawPosition; }
    [[nodiscard]] const MissionTargetViewPtr& MissionView() const noexcept { return m_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    void Update() override {}

private:
    void onLoaded(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDetailEnabled(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onColorChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void toRestingPosition();

    platform::Ref<kel::ui::engine::PropertyAccessViewControlKBehavior> m_propertyAccess;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_outcomeLabel;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_descriptionLabel;
    platform::Ref<kel::ui::engine::GraphicalTextButtonKBehavior> m_startButton;
    std::vector<platform::Ref<kel::ui::engine::Colorizer>> m_colorizers;
    int m_restingDrawPosition = -1;
    MissionTargetViewPtr m_view;
};

class MissionDetailDialogKBehavior : public kel::ui::engine::DialogKBehavior {
public:
    MissionDetailDialogKBehavior() = default;

    void SetDetailSprite(kel::ui::engine::ImageKBehavior* a_view) { m_sprite = a_view; }
    void SetTitleLabel(kel::ui::engine::LabelKBehavior* a_view) { m_title = a_view; }
    void SetOutcomeList(kel::ui::engine::AbstractListControlKBehavior* a_view) {
        m_outcomeList = a_view;
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::ImageKBehavior> m_sprite;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_title;
    platform::Ref<kel::ui::engine::AbstractListControlKBehavior> m_outcomeList;
    MissionDetailDialogPtr m_dialog;
};

class ArrowImageColorizer : public kel::ui::engine::ImageColorizer,
                            public kel::game::target::engine::IColorizer {
public:
    ArrowImageColorizer() = default;

    void ChangeColor(const kel::structure::Key& a_color) override {
        kel::ui::engine::ImageColorizer::ChangeColor(a_color);
    }
};

class MissionMapWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    MissionMapWindowKBehavior() = default;

    void SetDetailDialogView(MissionDetailDialogKBehavior* a_view) { m_detailDialog = a_view; }
    void SetArrowSystemView(kel::game::target::engine::ArrowTargetSystemKBehavior* a_view) {
        m_arrowSystem = a_view;
    }
    void SetArrowFactory(kel::game::target::TemplateFactoryRef a_factory) {
        m_arrowFactory = std::move(a_factory);
    }
    void SetMarkerFactory(kel::game::target::TemplateFactoryRef a_factory) {
        m_markerFactory = std::move(a_factory);
    }
    [[nodiscard]] kel::game::target::engine::ArrowTargetSystemKBehavior* ArrowSystemView() const {
        return m_arrowSystem.Get();
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<MissionDetailDialogKBehavior> m_detailDialog;
    platform::Ref<kel::game::target::engine::ArrowTargetSystemKBehavior> m_arrowSystem;
    kel::game::target::TemplateFactoryRef m_arrowFactory;
    kel::game::target::TemplateFactoryRef m_markerFactory;
    MissionMapWindowPtr m_window;
};

}  // namespace vandrel::missionsystem::engine

KEL_TYPE_NAME(vandrel::missionsystem::engine::MissionMapConfigurationKBehavior,
              "KEL.Game.Vandrel.MissionSystem.Engine.MissionMapConfigurationKBehavior")
KEL_TYPE_NAME(vandrel::missionsystem::engine::MissionTargetViewKBehavior,
              "KEL.Game.Vandrel.MissionSystem.Engine.MissionTargetViewKBehavior")
KEL_TYPE_NAME(vandrel::missionsystem::engine::MissionDetailDialogKBehavior,
              "KEL.Game.Vandrel.MissionSystem.Engine.MissionDetailDialogKBehavior")
KEL_TYPE_NAME(vandrel::missionsystem::engine::ArrowImageColorizer,
              "KEL.Game.Vandrel.MissionSystem.Engine.ArrowImageColorizer")
KEL_TYPE_NAME(vandrel::missionsystem::engine::MissionMapWindowKBehavior,
              "KEL.Game.Vandrel.MissionSystem.Engine.MissionMapWindowKBehavior")
