#pragma once
// MiniMapKBehavior: the mini map of the in-game UI, a small schematic of the battlefield. It
// carries its own object. Init builds, under the lane layout, one column per lane (from the lane
// template) holding one tile per node from the lane's last node to its first (the connection
// template for a lane-connection node, else the node template; a tile carries an image) and then
// the lane's name (from the lane label template), and after the lanes one more column, the
// number column: the marker of the configuration's last player, the numbers n - 2 down to 1 (n
// the node count of the first lane) and the marker of the first player. A marker (from the
// faction label template, with an image and a text) reads the first character of the player's
// id; its image takes the player's colour and its text the colour of the opposite hue.
//
// A tile's colour: the selected node's is the selected colour. A node with units takes the
// player colour when its first unit belongs to the active faction, else the enemy colour, with
// the alpha m_minBrightness + (1 - m_minBrightness) / slots x (slots - free slots) (times
// m_defaultBrighten when dimmed; the colour's own alpha when that is not above 0). A free node
// takes the default colour, with the alpha m_defaultBrighten when dimmed. Every tile follows
// its node's "ChangedSignal". A lane name takes the selected colour for the selected lane, else
// the default colour.
//
// Turning the map for a faction whose forward direction is not the one shown mirrors the lane
// order and each lane's node order (the number column's entries too); the number column stays
// last and each lane name stays at the end of its column. "Forward" restores the order of
// creation.
//
// Templates, the layout parent, the colours and the brightness values are scene data; the
// defaults are those of a new behaviour.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/Button.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace vandrel::minimap::engine {

class MiniMapKBehavior : public kel::basic::DefaultKObjectBehavior {
public:
    // One player of the number column: its id and its colour's name.
    struct PlayerMark {
        std::string id;
        kel::structure::Key color;
    };

    static constexpr const char* kTag = "MiniMapKBehavior";

    MiniMapKBehavior() = default;

    // Scene data.
    void SetSelectButtonView(kel::ui::engine::ButtonKBehavior* a_view) {
        m_selectButtonView = a_view;
    }
    void SetLaneLayout(platform::SceneObject* a_layout) { m_laneLayout = a_layout; }
    void SetLaneTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_laneTemplate = std::move(a_template);
    }
    void SetNodeTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_nodeTemplate = std::move(a_template);
    }
    void SetNodeConnectionTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_nodeConnectionTemplate = std::move(a_template);
    }
    void SetFactionLabel(std::shared_ptr<const platform::Template> a_template) {
        m_factionLabel = std::move(a_template);
    }
    void SetNodeLabel(std::shared_ptr<const platform::Template> a_template) {
        m_nodeLabel = std::move(a_template);
    }
    void SetLaneLabel(std::shared_ptr<const platform::Template> a_template) {
        m_laneLabel = std::move(a_template);
    }
    void SetPlayerColor(platform::Color a_color) { m_playerColor = a_color; }
    void SetEnemyColor(platform::Color a_color) { m_enemyColor = a_color; }
    void SetDefaultColor(platform::Color a_color) { m_defaultColor = a_color; }
    void SetSelectedColor(platform::Color a_color) { m_selectedColor = a_color; }
    void SetPathSelectedColor(platform::Color a_color) { m_pathSelectedColor = a_color; }
    void SetMinBrightness(float a_value) { m_minBrightness = a_value; }
    void SetDefaultBrighten(float a_value) { m_defaultBrighten = a_value; }

    // Builds the map; the players of the number column are the level's game configuration's
    // (none, with a warning, when the level has no game flow configuration). Once only: a
    // second call is a warning and changes nothing.
    void Init(kel::game::map::Level* a_level);
    // The same with the players given, in the configuration's order.
    void Init(kel::game::map::Level* a_level, const std::vector<PlayerMark>& a_players);

    // The select button's model; none before Init.
    [[nodiscard]] const kel::ui::ButtonPtr& SelectButton() const noexcept { return m_selectButton; }
    // The active player changed; none is ignored.
    void SetFaction(const kel::game::unit::FactionPtr& a_faction);
    // The selected node changed.
    void Select(kel::game::map::Node* a_node);
    // Shows the area (nodes outside it dimmed) and, when given, the nodes the path passes.
    void LoadPath(const std::vector<kel::game::map::Node*>& a_area,
                  const kel::game::map::Path* a_path);
    // Every tile coloured plainly.
    void ResetColors();

    // What the map shows, for its users and tests.
    [[nodiscard]] const kel::structure::Key& ActiveDirection() const noexcept {
        return m_activeDirection;
    }
    [[nodiscard]] const std::vector<platform::Ref<platform::SceneObject>>& LaneLayouts() const {
        return m_laneLayouts;
    }
    [[nodiscard]] platform::SceneObject* NumberColumn() const { return m_laneNumbers.Get(); }
    [[nodiscard]] const std::vector<platform::Ref<platform::SceneObject>>& NodeNumbers() const {
        return m_nodeNumbers;
    }
    // The tile objects of the lane, in creation order; empty for a lane not shown.
    [[nodiscard]] std::vector<platform::Ref<platform::SceneObject>> LaneTiles(
        const kel::game::map::Lane* a_lane) const;
    // The colour of the node's tile image; none for a node not shown.
    [[nodiscard]] const platform::ImageWidget* NodeImage(const kel::game::map::Node* a_node) const;
    // The lane's name label; none for a lane not shown.
    [[nodiscard]] const platform::TextWidget* LaneText(const kel::game::map::Lane* a_lane) const;

private:
    struct Tile {
        platform::Ref<kel::game::map::Node> node;
        platform::Ref<platform::ImageWidget> image;
    };

    platform::SceneObject* instantiate(const std::shared_ptr<const platform::Template>& a_template,
                                       platform::SceneObject* a_parent) const;
    void addPlayerMark(const PlayerMark& a_player, platform::SceneObject* a_parent);
    void addNumber(int a_number, platform::SceneObject* a_parent);
    void colorizeNode(kel::game::map::Node* a_node, bool a_dimmed);
    void colorizeLane(kel::game::map::Lane* a_lane);
    void turn(const kel::structure::Key& a_direction);
    void nodeChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::ButtonKBehavior> m_selectButtonView;
    platform::Ref<platform::SceneObject> m_laneLayout;
    std::shared_ptr<const platform::Template> m_laneTemplate;
    std::shared_ptr<const platform::Template> m_nodeTemplate;
    std::shared_ptr<const platform::Template> m_nodeConnectionTemplate;
    std::shared_ptr<const platform::Template> m_factionLabel;
    std::shared_ptr<const platform::Template> m_nodeLabel;
    std::shared_ptr<const platform::Template> m_laneLabel;

    platform::Color m_playerColor{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
    platform::Color m_enemyColor{1.0F, 0.0F, 0.0F, 1.0F};
    platform::Color m_defaultColor{0.6F, 0.6F, 0.6F, 1.0F};
    platform::Color m_selectedColor{0.0F, 0.8F, 1.0F, 1.0F};
    platform::Color m_pathSelectedColor{0.2F, 0.9F, 0.3F, 1.0F};
    float m_minBrightness = 0.4F;
    float m_defaultBrighten = 0.4F;

    kel::game::map::Level* m_level = nullptr;
    kel::game::unit::FactionPtr m_activeFaction;
    kel::structure::Key m_activeDirection;
    platform::Ref<kel::game::map::Lane> m_selectedLane;
    platform::Ref<kel::game::map::Node> m_selectedNode;
    kel::ui::ButtonPtr m_selectButton;

    std::vector<platform::Ref<kel::game::map::Lane>> m_lanes;
    std::vector<platform::Ref<platform::SceneObject>> m_laneLayouts;
    std::map<const kel::game::map::Lane*, std::vector<platform::Ref<platform::SceneObject>>>
        m_laneNodes;
    std::unordered_map<const kel::game::map::Node*, Tile> m_nodeImages;
    std::map<const kel::game::map::Lane*, platform::Ref<platform::TextWidget>> m_laneTexts;
    std::map<const kel::game::map::Lane*, platform::Ref<platform::SceneObject>> m_laneLabels;
    platform::Ref<platform::SceneObject> m_laneNumbers;
    std::vector<platform::Ref<platform::SceneObject>> m_nodeNumbers;
};

}  // namespace vandrel::minimap::engine

KEL_TYPE_NAME(vandrel::minimap::engine::MiniMapKBehavior,
              "KEL.Game.Vandrel.MiniMap.Engine.MiniMapKBehavior")
