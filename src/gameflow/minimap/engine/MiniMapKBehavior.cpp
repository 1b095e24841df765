/*
 * Builds a map of the level from templates, a column per lane with a tile per node plus a last
 * column of numbers, and keeps its colours up to date. Init has to run first: it fills the maps
 * from nodes and lanes to widgets that the later calls look up, and connects to each tiled node's
 * change signal. Select, LoadPath, SetFaction and that signal then recolour through colorizeNode
 * and colorizeLane, which work out a colour from the selection, the active faction and the units.
 * A faction with another forward direction also reverses the order of the tiles.
 */
#include "gameflow/minimap/engine/MiniMapKBehavior.h"

#include <algorithm>
#include <cmath>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SentBy.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "platform/engine/ColorConversion.h"
#include "platform/engine/Engine.h"
#include "ui/ui/ColorTable.h"

namespace vandrel::minimap::engine {

using kel::game::map::Lane;
using kel::game::map::Node;
using kel::structure::Key;

namespace {

const Key& Forward() {
    return kel::game::map::Keys::Direction().Forward;
}

// The colour with the alpha a; its own alpha when a is not above 0.
platform::Color WithAlpha(platform::Color a_color, float a_alpha) {
    if (a_alpha > 0.0F) {
        a_color.a = a_alpha;
    }
    return a_color;
}

// The colour of the opposite hue, alpha 1.
platform::Color Inverted(const platform::Color& a_color) {
    const platform::ColorHsv hsv = platform::RGBToHSV(a_color);
    // Half a turn of the hue, wrapped into 0 to 1: 0.75 becomes 1.25 and then 0.25. Saturation and
    // value stay, so a grey comes back as the same grey.
    return platform::HSVToRGB(std::fmod(hsv.h + 0.5F, 1.0F), hsv.s, hsv.v);
}

// Moves the object to the end of its parent's children for "Forward", to the front otherwise.
void Place(platform::SceneObject* a_object, const Key& a_direction) {
    if (a_object == nullptr) {
        return;
    }
    if (a_direction == Forward()) {
        a_object->SetAsLastSibling();
    } else {
        // Applied to A, B, C in turn, moving to the end yields A, B, C and moving to the front
        // yields C, B, A. This is how turn reverses a list without sorting it.
        a_object->SetAsFirstSibling();
    }
}

}  // namespace

// A null result stands for a missing template or parent; the callers decide whether to stop, as
// for a lane column, or to leave out one item, as for a tile.
platform::SceneObject* MiniMapKBehavior::instantiate(
    const std::shared_ptr<const platform::Template>& a_template,
    platform::SceneObject* a_parent) const {
    if (a_template == nullptr || a_parent == nullptr) {
        return nullptr;
    }
    return GetEngine().Instantiate(a_template, a_parent);
}

// Gathers the player marks from the level's configuration and passes them to the other overload. A
// null level or a configuration of another type leaves the list empty, and the null level is then
// rejected there.
void MiniMapKBehavior::Init(kel::game::map::Level* a_level) {
    std::vector<PlayerMark> players;
    const auto configuration =
        a_level != nullptr
            ? std::dynamic_pointer_cast<const vandrel::configuration::GameConfiguration>(
                  a_level->Configuration())
            : nullptr;
    if (configuration == nullptr) {
        kel::debug::Logger::Warning(kTag,
                                    "MiniMapKBehavior finds no game configuration of the "
                                    "level; the player markers are left out");
    } else {
        for (const auto& player : configuration->Players()) {
            if (player != nullptr) {
                players.push_back({player->PlayerId().FullPath(), player->Color()});
            }
        }
    }
    Init(a_level, players);
}

void MiniMapKBehavior::Init(kel::game::map::Level* a_level,
                            const std::vector<PlayerMark>& a_players) {
    // m_level doubles as the mark of a finished start, so a second call can't add another set of
    // columns or signal connections.
    if (m_level != nullptr) {
        kel::debug::Logger::Warning(kTag, "MiniMapKBehavior is built already");
        return;
    }
    if (a_level == nullptr) {
        kel::debug::Logger::Error(kTag, "MiniMapKBehavior cannot be built without a level");
        return;
    }
    m_level = a_level;
    // Init creates columns, tiles and numbers in the order that turn produces for Forward, so a
    // faction facing forward needs no reordering.
    m_activeDirection = Forward();
    m_selectButton =
        kel::basic::KObject::Make<kel::ui::Button>(kel::structure::StaticKey<"SelectButton">());
    if (auto* view = m_selectButtonView.Get()) {
        view->SetComponent(m_selectButton);
    }

    const Key& changed = kel::basic::Keys::Signal().ChangedSignal;
    for (Lane* lane : m_level->Lanes()) {
        platform::SceneObject* column = instantiate(m_laneTemplate, m_laneLayout.Get());
        if (column == nullptr) {
            kel::debug::Logger::Error(kTag, "MiniMapKBehavior has no lane template or layout");
            return;
        }
        m_lanes.emplace_back(lane);
        m_laneLayouts.emplace_back(column);
        auto& tiles = m_laneNodes[lane];
        const std::vector<Node*> nodes = lane->Nodes();
        // Walked from the last node to the first, so the last node's tile is created first. The
        // number column below counts down to match.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            Node* node = *it;
            platform::SceneObject* tile = instantiate(
                m_level->ConnectionNode(node) ? m_nodeConnectionTemplate : m_nodeTemplate, column);
            // A node without a tile gets no image entry and no connection, and colorizeNode later
            // passes over it.
            if (tile == nullptr) {
                continue;
            }
            tiles.emplace_back(tile);
            m_nodeImages[node] =
                Tile{node, tile->GetBehaviorInChildren<platform::ImageWidget>(true)};
            (void)node->Connect(this, changed,
                                kel::basic::SlotDelegate(this, &MiniMapKBehavior::nodeChangedSlot));
            // Possible only once the image entry is stored, as colorizeNode finds the widget
            // through m_nodeImages.
            colorizeNode(node, false);
        }
        // Created after the tiles so that it follows them in the column; turn restores this
        // position after moving tiles.
        if (platform::SceneObject* label = instantiate(m_laneLabel, column)) {
            auto* text = label->GetBehaviorInChildren<platform::TextWidget>(true);
            if (text != nullptr) {
                text->SetText(lane->Name());
            }
            m_laneTexts[lane] = text;
            m_laneLabels[lane] = label;
            colorizeLane(lane);
        }
    }

    // Uses the lane template but stays out of m_laneLayouts, because turn keeps this column last
    // whatever the direction.
    m_laneNumbers = instantiate(m_laneTemplate, m_laneLayout.Get());
    platform::SceneObject* numbers = m_laneNumbers.Get();
    if (numbers == nullptr) {
        return;
    }
    if (!a_players.empty()) {
        // The last player marks the end where the tiles begin, the first player the other end.
        // With a single player both marks show that one.
        addPlayerMark(a_players.back(), numbers);
    }
    const std::vector<Lane*> lanes = m_level->Lanes();
    // The first lane sets the count for the whole column. It is converted to int so that 0 or 1
    // nodes give a negative start below and no numbers, where an unsigned value would wrap.
    const int nodeCount = lanes.empty() ? 0 : static_cast<int>(lanes.front()->Nodes().size());
    // The two end nodes are covered by the player marks: 6 nodes give 4, 3, 2, 1, which with both
    // marks makes 6 entries beside 6 tiles.
    for (int number = nodeCount - 2; number >= 1; --number) {
        addNumber(number, numbers);
    }
    if (!a_players.empty()) {
        addPlayerMark(a_players.front(), numbers);
    }
}

void MiniMapKBehavior::addPlayerMark(const PlayerMark& a_player, platform::SceneObject* a_parent) {
    platform::SceneObject* mark = instantiate(m_factionLabel, a_parent);
    if (mark == nullptr) {
        return;
    }
    // Marks and numbers share one list in order of creation, so turn reverses them together.
    m_nodeNumbers.emplace_back(mark);
    const platform::Color color = kel::ui::ColorTable::FindColor(a_player.color);
    if (auto* image = mark->GetBehaviorInChildren<platform::ImageWidget>(true)) {
        image->SetColor(color);
    }
    if (auto* text = mark->GetBehaviorInChildren<platform::TextWidget>(true)) {
        // Shows the first character of the id; an empty id gives an empty text. The inverted hue
        // sets the letter off against the mark's colour.
        text->SetText(a_player.id.substr(0, 1));
        text->SetColor(Inverted(color));
    }
}

void MiniMapKBehavior::addNumber(int a_number, platform::SceneObject* a_parent) {
    platform::SceneObject* label = instantiate(m_nodeLabel, a_parent);
    if (label == nullptr) {
        return;
    }
    m_nodeNumbers.emplace_back(label);
    if (auto* text = label->GetBehaviorInChildren<platform::TextWidget>(true)) {
        text->SetText(std::to_string(a_number));
    }
}

// Picks the colour by precedence: the selected node first, then a node without units, then the
// side of the first unit found. Unknown or null nodes are ignored, so callers needn't check.
void MiniMapKBehavior::colorizeNode(Node* a_node, bool a_dimmed) {
    const auto found = m_nodeImages.find(a_node);
    if (a_node == nullptr || found == m_nodeImages.end()) {
        return;
    }
    platform::ImageWidget* image = found->second.image.Get();
    if (image == nullptr) {
        return;
    }
    if (a_node == m_selectedNode.Get()) {
        image->SetColor(m_selectedColor);
        return;
    }
    kel::game::map::NodeSlot* occupied = a_node->FirstOccupied();
    if (occupied == nullptr) {
        platform::Color color = m_defaultColor;
        if (a_dimmed) {
            // A free node has its alpha replaced when dimmed, whereas an occupied one below has
            // its alpha multiplied and so still shows how full it is.
            color.a = m_defaultBrighten;
        }
        image->SetColor(color);
        return;
    }
    const auto& unit = occupied->Actor();
    // While no faction is active, every unit counts as an enemy.
    const bool own = m_activeFaction != nullptr && unit->Faction() == m_activeFaction;
    const auto slots = static_cast<float>(a_node->NodeSlots().size());
    const auto free = static_cast<float>(a_node->FreeCount());
    // Grows from the minimum brightness to 1 with the share of taken slots: a minimum of 0.4 and 1
    // of 4 slots taken give 0.4 + 0.6 / 4 * 1 = 0.55. The division is sound because an occupied
    // slot was found.
    float alpha = m_minBrightness + (1.0F - m_minBrightness) / slots * (slots - free);
    if (a_dimmed) {
        alpha *= m_defaultBrighten;
    }
    image->SetColor(WithAlpha(own ? m_playerColor : m_enemyColor, alpha));
}

void MiniMapKBehavior::colorizeLane(Lane* a_lane) {
    const auto found = m_laneTexts.find(a_lane);
    if (a_lane == nullptr || found == m_laneTexts.end()) {
        return;
    }
    if (auto* text = found->second.Get()) {
        text->SetColor(a_lane == m_selectedLane.Get() ? m_selectedColor : m_defaultColor);
    }
}

// Recolours the tile of the node that sent the signal. If no tile matches the sender, all tiles
// are recoloured. Either way the colour is the undimmed one, which replaces what LoadPath had set.
void MiniMapKBehavior::nodeChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) {
    const kel::basic::ISignalPublisher* sender =
        a_parameter != nullptr ? a_parameter->Sender() : nullptr;
    bool found = false;
    for (auto& [key, tile] : m_nodeImages) {
        Node* node = tile.node.Get();
        if (kel::basic::IsSentBy(sender, node)) {
            colorizeNode(node, false);
            found = true;
        }
    }
    if (!found) {
        ResetColors();
    }
}

void MiniMapKBehavior::Select(Node* a_node) {
    Node* previousNode = m_selectedNode.Get();
    Lane* previousLane = m_selectedLane.Get();
    // Both fields change before any recolouring, since colorizeNode and colorizeLane compare
    // against them; this is what makes the previous node and lane fall back to their normal
    // colours. A null node clears the selection.
    m_selectedNode = a_node;
    m_selectedLane = a_node != nullptr ? a_node->Parent() : nullptr;
    colorizeNode(a_node, false);
    colorizeLane(m_selectedLane.Get());
    if (previousNode != nullptr) {
        colorizeNode(previousNode, false);
    }
    if (previousLane != nullptr) {
        colorizeLane(previousLane);
    }
}

// Dims the nodes outside the area, paints those on the path and gives the rest of the area its
// normal colour. The selected node keeps its colour even when it lies on the path. A null path
// shows the area alone.
void MiniMapKBehavior::LoadPath(const std::vector<Node*>& a_area,
                                const kel::game::map::Path* a_path) {
    for (auto& [key, tile] : m_nodeImages) {
        Node* node = tile.node.Get();
        if (node == nullptr || node == m_selectedNode.Get()) {
            continue;
        }
        if (std::find(a_area.begin(), a_area.end(), node) == a_area.end()) {
            colorizeNode(node, true);
            continue;
        }
        bool onPath = false;
        if (a_path != nullptr) {
            // One slot of the node on the path is enough to mark the whole tile.
            for (const auto& slot : a_path->NodeSlots()) {
                const kel::game::map::NodeSlot* pathSlot = slot.Get();
                if (pathSlot != nullptr && pathSlot->Parent() == node) {
                    onPath = true;
                    break;
                }
            }
        }
        if (onPath) {
            if (platform::ImageWidget* image = tile.image.Get()) {
                image->SetColor(m_pathSelectedColor);
            }
        } else {
            colorizeNode(node, false);
        }
    }
}

void MiniMapKBehavior::ResetColors() {
    for (auto& [key, tile] : m_nodeImages) {
        colorizeNode(tile.node.Get(), false);
    }
}

void MiniMapKBehavior::SetFaction(const kel::game::unit::FactionPtr& a_faction) {
    if (a_faction == nullptr) {
        return;
    }
    m_activeFaction = a_faction;
    const auto& configuration = a_faction->Configuration();
    // A faction without a configuration counts as facing forward.
    const Key direction = configuration != nullptr ? configuration->ForwardDirection() : Forward();
    if (direction != m_activeDirection) {
        m_activeDirection = direction;
        turn(direction);
    }
    // Needed even when the direction stays the same, because own and enemy colours depend on the
    // active faction.
    ResetColors();
}

// Brings the children into the order for the direction by placing them one by one, so the lists
// must keep their order of creation. The number column and the lane labels are moved to the end
// after the others, as placing those may have pushed them from it.
void MiniMapKBehavior::turn(const Key& a_direction) {
    for (const auto& column : m_laneLayouts) {
        Place(column.Get(), a_direction);
    }
    if (auto* numbers = m_laneNumbers.Get()) {
        numbers->SetAsLastSibling();
    }
    for (const auto& lane : m_lanes) {
        const auto tiles = m_laneNodes.find(lane.Get());
        if (tiles == m_laneNodes.end()) {
            continue;
        }
        for (const auto& tile : tiles->second) {
            Place(tile.Get(), a_direction);
        }
        const auto label = m_laneLabels.find(lane.Get());
        if (label != m_laneLabels.end() && label->second.Get() != nullptr) {
            label->second.Get()->SetAsLastSibling();
        }
    }
    for (const auto& entry : m_nodeNumbers) {
        Place(entry.Get(), a_direction);
    }
}

// Returns a copy of the references, so the caller can't alter the order that turn relies on; an
// unknown lane gives an empty list.
std::vector<platform::Ref<platform::SceneObject>> MiniMapKBehavior::LaneTiles(
    const Lane* a_lane) const {
    const auto found = m_laneNodes.find(a_lane);
    return found != m_laneNodes.end() ? found->second
                                      : std::vector<platform::Ref<platform::SceneObject>>{};
}

// Null both for a node without a tile and for a tile whose image is missing or gone.
const platform::ImageWidget* MiniMapKBehavior::NodeImage(const Node* a_node) const {
    const auto found = m_nodeImages.find(a_node);
    return found != m_nodeImages.end() ? found->second.image.Get() : nullptr;
}

const platform::TextWidget* MiniMapKBehavior::LaneText(const Lane* a_lane) const {
    const auto found = m_laneTexts.find(a_lane);
    return found != m_laneTexts.end() ? found->second.Get() : nullptr;
}

}  // namespace vandrel::minimap::engine
