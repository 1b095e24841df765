/*
 * Builds a pickable picture of the battlefield from lanes and nodes and keeps unit icons in step
 * with the node slots. The map's Init makes the columns and node views; each view's own Init has
 * to run before the map connects to its selection button, because that is where the button is
 * created. After that, control arrives through signals: a node's change signal makes its view
 * compare slots with icons, and a button release ends in choose, which stores the node and hides
 * the map.
 */
#include "gameflow/minimap/engine/NodeOverview.h"

#include <algorithm>
#include <string>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Engine.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::minimap::engine {

using kel::basic::KObject;
using kel::game::map::Lane;
using kel::game::map::Node;
using kel::structure::StaticKey;

namespace {

const kel::structure::Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

}  // namespace

// May run again on the same icon: the control is made and bound only when there is none yet, so
// later calls just load the new unit's resources and recolour the background. A null unit loads
// null resources.
void MapUnitKBehavior::Init(const kel::game::unit::ActorPtr& a_actor,
                            const kel::structure::Key& a_colorKey) {
    m_actor = a_actor;
    if (m_resourceControl == nullptr) {
        m_resourceControl = KObject::Make<kel::ui::controls::ResourceLinksAccessViewControl>(
            StaticKey<"ResourceLinksControl">());
        kel::ui::engine::BindChild(m_resourceView.Get(), m_resourceControl);
    }
    m_resourceControl->Load(a_actor != nullptr ? a_actor->Resources() : nullptr);
    if (auto* background = m_background.Get()) {
        background->SetColor(kel::ui::ColorTable::FindColor(a_colorKey));
    }
}

// A view keeps its first node: while that one is set, further calls return at once. A null node
// changes nothing, so the view can still be initialised afterwards.
void MegaMapNodeKBehavior::Init(Node* a_node,
                                std::shared_ptr<const platform::Template> a_unitTemplate) {
    if (m_node.Get() != nullptr || a_node == nullptr) {
        return;
    }
    m_node = a_node;
    m_unitTemplate = std::move(a_unitTemplate);
    m_button = KObject::Make<kel::ui::Button>(StaticKey<"ButtonKBehavior">());
    kel::ui::engine::BindChild(m_buttonView.Get(), m_button);
    m_nodeLabel = KObject::Make<kel::ui::Label>(StaticKey<"NodeLabel">());
    m_connectionLabel = KObject::Make<kel::ui::Label>(StaticKey<"NodeConnectionLabel">());
    kel::ui::engine::BindChild(m_nodeLabelView.Get(), m_nodeLabel);
    kel::ui::engine::BindChild(m_connectionLabelView.Get(), m_connectionLabel);

    const Lane* lane = a_node->Parent();
    std::string text = lane != nullptr ? lane->Name() : std::string();
    if (lane != nullptr) {
        const std::vector<Node*> nodes = lane->Nodes();
        const auto at = std::find(nodes.begin(), nodes.end(), a_node);
        const auto index = static_cast<std::size_t>(at - nodes.begin());
        // In a lane "A" of four nodes, indexes 1 and 2 read "A.1" and "A.2", while 0 and 3 stay
        // "A"; lanes of one or two nodes get no numbers. The first test rules out a node its
        // parent lane does not list.
        if (at != nodes.end() && index > 0 && index + 1 < nodes.size()) {
            text += "." + std::to_string(index);
        }
    }
    m_nodeLabel->SetText(text);
    if (auto* connection = m_connection.Get()) {
        connection->SetActive(false);
    }
    (void)a_node->Connect(this, kel::basic::Keys::Signal().ChangedSignal,
                          kel::basic::SlotDelegate(this, &MegaMapNodeKBehavior::nodeChangedSlot));
    // The signal reports later changes only, so units already standing on the node are picked up
    // here.
    evaluateUnits();
}

// Call it after Init, which creates the label and deactivates the connection object. From lane "A"
// to lane "B" the label reads "A <> B".
void MegaMapNodeKBehavior::ShowConnection(const Lane& a_next) {
    if (auto* connection = m_connection.Get()) {
        connection->SetActive(true);
    }
    const Node* node = m_node.Get();
    const Lane* lane = node != nullptr ? node->Parent() : nullptr;
    if (m_connectionLabel != nullptr) {
        m_connectionLabel->SetText((lane != nullptr ? lane->Name() : std::string()) + " <> " +
                                   a_next.Name());
    }
}

// Entries whose icon is gone are skipped, so the result can be shorter than m_icons until the next
// evaluation erases them.
std::vector<MapUnitKBehavior*> MegaMapNodeKBehavior::UnitIcons() const {
    std::vector<MapUnitKBehavior*> icons;
    for (const auto& icon : m_icons) {
        if (icon.Get() != nullptr) {
            icons.push_back(icon.Get());
        }
    }
    return icons;
}

void MegaMapNodeKBehavior::nodeChangedSlot(const kel::basic::BasicSignalParameterPtr&) {
    evaluateUnits();
}

// Works in two passes, removal before addition, and matches units by pointer. With icons for A and
// B and slots holding B and C, A's icon is destroyed, B's is kept and C's is appended.
void MegaMapNodeKBehavior::evaluateUnits() {
    Node* node = m_node.Get();
    if (node == nullptr) {
        return;
    }
    std::vector<kel::game::unit::ActorPtr> units;
    for (const kel::game::map::NodeSlot* slot : node->NodeSlots()) {
        if (slot != nullptr && slot->Occupied()) {
            units.push_back(slot->Actor());
        }
    }
    // Icons of units no longer on the node go.
    std::erase_if(m_icons, [&](const platform::Ref<MapUnitKBehavior>& a_icon) {
        MapUnitKBehavior* icon = a_icon.Get();
        if (icon == nullptr) {
            // The icon no longer exists, so only its entry has to go.
            return true;
        }
        if (std::find(units.begin(), units.end(), icon->Actor()) != units.end()) {
            return false;
        }
        GetEngine().Destroy(&icon->Object());
        return true;
    });
    for (const auto& unit : units) {
        // The test runs against m_icons as it grows, so a unit listed twice in one pass still gets
        // a single icon.
        const bool shown = std::any_of(m_icons.begin(), m_icons.end(), [&](const auto& a_icon) {
            return a_icon.Get() != nullptr && a_icon.Get()->Actor() == unit;
        });
        // No entry is stored for a unit skipped here, so the next change of the node tries it
        // again.
        if (shown || m_unitTemplate == nullptr || m_unitLayout.Get() == nullptr) {
            continue;
        }
        platform::SceneObject* copy = GetEngine().Instantiate(m_unitTemplate, m_unitLayout.Get());
        auto* icon = copy != nullptr ? copy->GetBehavior<MapUnitKBehavior>() : nullptr;
        if (icon == nullptr) {
            continue;
        }
        const auto faction = unit->Faction();
        icon->Init(unit, faction != nullptr && faction->Configuration() != nullptr
                             ? faction->Configuration()->Color()
                             : kel::structure::Key());
        m_icons.emplace_back(icon);
    }
}

// m_selected doubles as the mark that the map was built. It is set before the columns are made, so
// a second call returns even if the build stopped early; a null level leaves it unset and Init can
// be called again.
void MegaMapKBehavior::Init(kel::game::map::Level* a_level) {
    if (m_selected != nullptr || a_level == nullptr) {
        return;
    }
    m_selected = kel::ui::engine::AddViewProperty<platform::Ref<Node>>(
        *this, StaticKey<"Selected">(), platform::Ref<Node>());
    // Aborting takes the same route as picking a node, with null as the choice, so it clears the
    // selection and hides the map.
    m_abortButton = KObject::Make<kel::ui::Button>(StaticKey<"AbortButton">());
    kel::ui::engine::BindChild(m_abortView.Get(), m_abortButton);
    (void)m_abortButton->Connect(
        this, Released(),
        kel::basic::SlotDelegate(
            [this](const kel::basic::BasicSignalParameterPtr&) { choose(nullptr); }));
    const std::vector<Lane*> lanes = a_level->Lanes();
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        platform::SceneObject* column =
            m_laneTemplate != nullptr && m_laneLayout.Get() != nullptr
                ? GetEngine().Instantiate(m_laneTemplate, m_laneLayout.Get())
                : nullptr;
        // Without a column the build ends here: this lane and those after it get no views, while
        // the property and the abort button already exist.
        if (column == nullptr) {
            return;
        }
        const std::vector<Node*> nodes = lanes[l]->Nodes();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            Node* node = *it;
            platform::SceneObject* copy = m_nodeTemplate != nullptr
                                              ? GetEngine().Instantiate(m_nodeTemplate, column)
                                              : nullptr;
            auto* view = copy != nullptr ? copy->GetBehavior<MegaMapNodeKBehavior>() : nullptr;
            if (view == nullptr) {
                continue;
            }
            view->Init(node, m_unitTemplate);
            // The handler captures the reference and asks it for the node at the time of the
            // click; if it is empty by then, the click chooses none.
            platform::Ref<Node> chosen(node);
            (void)view->SelectionButton()->Connect(
                this, Released(),
                kel::basic::SlotDelegate(
                    [this, chosen](const kel::basic::BasicSignalParameterPtr&) {
                        choose(chosen.Get());
                    }));
            // The second test keeps lanes[l + 1] in range: with three lanes, l = 2 has no next
            // lane to name.
            if (a_level->ConnectionNode(node) && l + 1 < lanes.size()) {
                view->ShowConnection(*lanes[l + 1]);
            }
            m_nodeViews.emplace_back(view);
        }
    }
}

// Leaves the selection alone, so SelectedNode still gives the previous choice until another one is
// made.
void MegaMapKBehavior::Show() {
    Object().SetActive(true);
}

// Null stands both for no choice and for a map that has not been initialised.
Node* MegaMapKBehavior::SelectedNode() const {
    return m_selected != nullptr ? m_selected->Value().Get() : nullptr;
}

// The property is set before the object is deactivated. Before Init there is no property, and the
// call only hides the object.
void MegaMapKBehavior::choose(Node* a_node) {
    if (m_selected != nullptr) {
        m_selected->SetValue(platform::Ref<Node>(a_node));
    }
    Object().SetActive(false);
}

}  // namespace vandrel::minimap::engine
