#pragma once
// The node overview: a larger picker of the battlefield that shows each node's units as icons
// and lets the player pick a node. The in-game UI does not open it.
//
// MegaMapKBehavior: Init(level) adds to its object the signalizing property "Selected" (the
// chosen node, none at first), binds a new Button "AbortButton" to the abort button view (its
// release chooses none) and lays out one column per lane (lane template, under the lane layout)
// holding one node view per node from the lane's last node to its first (node template, which
// carries a MegaMapNodeKBehavior), each initialised with its node and the unit icon template;
// a node view's selection button chooses its node. A lane-connection node of any lane but the
// last also shows its connection to the next lane. Show activates the overview's object;
// choosing a node (or none) sets "Selected" (signalled when it changes) and deactivates it.
//
// MegaMapNodeKBehavior: binds a new Button "ButtonKBehavior" to its selection button view and
// the Labels "NodeLabel" and "NodeConnectionLabel" to its two label views. The node label reads
// the lane's name, "." and the node's index in the lane for an inner node, the lane's name
// alone for the first and the last node. It follows the node's "ChangedSignal": a unit on one
// of the node's slots gets an icon (the unit template under the unit layout, given the unit and
// its faction's colour name) the first time it is seen, and the icon of a unit that left is
// destroyed; a unit that comes back gets a new one.
//
// MapUnitKBehavior: binds a new ResourceLinksAccessViewControl "ResourceLinksControl" to its
// resource view and loads it with the unit's resource links; its background image takes the
// colour of the name.

#include <memory>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/Button.h"
#include "ui/ui/Label.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::minimap::engine {

class MapUnitKBehavior : public kel::basic::DefaultKObjectBehavior {
public:
    MapUnitKBehavior() = default;

    void SetResourceView(kel::mvc::engine::KComponentKBehavior* a_view) { m_resourceView = a_view; }
    void SetBackground(platform::ImageWidget* a_image) { m_background = a_image; }

    void Init(const kel::game::unit::ActorPtr& a_actor, const kel::structure::Key& a_colorKey);

    [[nodiscard]] const kel::game::unit::ActorPtr& Actor() const noexcept { return m_actor; }
    [[nodiscard]] const kel::ui::controls::ResourceLinksAccessViewControlPtr& ResourceControl()
        const noexcept {
        return m_resourceControl;
    }

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_resourceView;
    platform::Ref<platform::ImageWidget> m_background;
    kel::ui::controls::ResourceLinksAccessViewControlPtr m_resourceControl;
    kel::game::unit::ActorPtr m_actor;
};

class MegaMapNodeKBehavior : public kel::basic::DefaultKObjectBehavior {
public:
    MegaMapNodeKBehavior() = default;

    void SetSelectionButtonView(kel::ui::engine::ButtonKBehavior* a_view) { m_buttonView = a_view; }
    void SetNodeLabelView(kel::ui::engine::LabelKBehavior* a_view) { m_nodeLabelView = a_view; }
    void SetConnectionLabelView(kel::ui::engine::LabelKBehavior* a_view) {
        m_connectionLabelView = a_view;
    }
    void SetConnectionObject(platform::SceneObject* a_object) { m_connection = a_object; }
    void SetUnitLayout(platform::SceneObject* a_layout) { m_unitLayout = a_layout; }

    void Init(kel::game::map::Node* a_node,
              std::shared_ptr<const platform::Template> a_unitTemplate);
    // Shows the connection to the next lane.
    void ShowConnection(const kel::game::map::Lane& a_next);

    [[nodiscard]] kel::game::map::Node* ShownNode() const { return m_node.Get(); }
    [[nodiscard]] const kel::ui::ButtonPtr& SelectionButton() const noexcept { return m_button; }
    [[nodiscard]] const kel::ui::LabelPtr& NodeLabel() const noexcept { return m_nodeLabel; }
    [[nodiscard]] const kel::ui::LabelPtr& ConnectionLabel() const noexcept {
        return m_connectionLabel;
    }
    // The icons shown, in the order the units were first seen.
    [[nodiscard]] std::vector<MapUnitKBehavior*> UnitIcons() const;

private:
    void evaluateUnits();
    void nodeChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::ButtonKBehavior> m_buttonView;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_nodeLabelView;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_connectionLabelView;
    platform::Ref<platform::SceneObject> m_connection;
    platform::Ref<platform::SceneObject> m_unitLayout;
    platform::Ref<kel::game::map::Node> m_node;
    std::shared_ptr<const platform::Template> m_unitTemplate;
    kel::ui::ButtonPtr m_button;
    kel::ui::LabelPtr m_nodeLabel;
    kel::ui::LabelPtr m_connectionLabel;
    std::vector<platform::Ref<MapUnitKBehavior>> m_icons;
};

class MegaMapKBehavior : public kel::basic::DefaultKObjectBehavior {
public:
    MegaMapKBehavior() = default;

    void SetAbortButtonView(kel::ui::engine::ButtonKBehavior* a_view) { m_abortView = a_view; }
    void SetLaneLayout(platform::SceneObject* a_layout) { m_laneLayout = a_layout; }
    void SetLaneTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_laneTemplate = std::move(a_template);
    }
    void SetNodeTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_nodeTemplate = std::move(a_template);
    }
    void SetUnitTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_unitTemplate = std::move(a_template);
    }

    // Builds the overview; once only (a second call changes nothing).
    void Init(kel::game::map::Level* a_level);
    void Show();
    // The chosen node; none before a choice and after an abort.
    [[nodiscard]] kel::game::map::Node* SelectedNode() const;

    [[nodiscard]] const kel::ui::ButtonPtr& AbortButton() const noexcept { return m_abortButton; }
    // The node views, lane by lane, each lane from its last node to its first.
    [[nodiscard]] const std::vector<platform::Ref<MegaMapNodeKBehavior>>& NodeViews() const {
        return m_nodeViews;
    }

private:
    void choose(kel::game::map::Node* a_node);

    platform::Ref<kel::ui::engine::ButtonKBehavior> m_abortView;
    platform::Ref<platform::SceneObject> m_laneLayout;
    std::shared_ptr<const platform::Template> m_laneTemplate;
    std::shared_ptr<const platform::Template> m_nodeTemplate;
    std::shared_ptr<const platform::Template> m_unitTemplate;
    kel::basic::SignalizingPropertyPtr<platform::Ref<kel::game::map::Node>> m_selected;
    kel::ui::ButtonPtr m_abortButton;
    std::vector<platform::Ref<MegaMapNodeKBehavior>> m_nodeViews;
};

}  // namespace vandrel::minimap::engine

KEL_TYPE_NAME(vandrel::minimap::engine::MapUnitKBehavior,
              "KEL.Game.Vandrel.MiniMap.Engine.MapUnitKBehavior")
KEL_TYPE_NAME(vandrel::minimap::engine::MegaMapNodeKBehavior,
              "KEL.Game.Vandrel.MiniMap.Engine.MegaMapNodeKBehavior")
KEL_TYPE_NAME(vandrel::minimap::engine::MegaMapKBehavior,
              "KEL.Game.Vandrel.MiniMap.Engine.MegaMapKBehavior")
