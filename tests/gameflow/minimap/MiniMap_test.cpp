// The mini map over the library's lane map: tile colours and alphas by who holds a node, the
// dimmed area and the path, the selected node and lane, the number column with the players'
// markers, and the map turned round for the player who faces Backward.

#include "gameflow/minimap/engine/MiniMapKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/ColorTable.h"

namespace {

using kel::structure::Key;
using platform::Color;
using vandrel::minimap::engine::MiniMapKBehavior;

// The first three colours are handed to the map in Build. Yellow and red are not: they are what
// the tests expect on tiles held by the player's own side and by the other side.
const Color kDefault{0.5F, 0.5F, 0.5F, 1.0F};
const Color kSelected{0.0F, 0.0F, 1.0F, 1.0F};
const Color kPath{0.0F, 1.0F, 0.0F, 1.0F};
const Color kYellow{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
const Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

// "Color.Red" is red, every other colour green.
class RedAndGreen : public kel::ui::IColorTable {
public:
    // Build gives Alice "Color.Red" and Bob "Color.Blue", so Bob's marker turns out green.
    [[nodiscard]] Color FindColor(const Key& a_name) const override {
        return a_name == Key("Color.Red") ? kRed : Color{0.0F, 1.0F, 0.0F, 1.0F};
    }
};

// Tiles carry an ImageWidget, which is also how Order() tells them from a lane's name label.
std::shared_ptr<platform::Template> Image(const char* a_name) {
    return std::make_shared<platform::Template>(
        a_name, [](platform::SceneObject& a_root) { a_root.AddBehavior<platform::ImageWidget>(); });
}
// Player markers need both widgets, a coloured image behind a text in the opposite hue. Numbers
// and lane names go without the image; a lane label that had one would be taken for a tile by
// Order().
std::shared_ptr<platform::Template> Text(const char* a_name, bool a_withImage) {
    return std::make_shared<platform::Template>(a_name,
                                                [a_withImage](platform::SceneObject& a_root) {
                                                    if (a_withImage) {
                                                        a_root.AddBehavior<platform::ImageWidget>();
                                                    }
                                                    a_root.AddBehavior<platform::TextWidget>();
                                                });
}

// Fixture that owns the colour table and the placed units. A test calls Build before anything
// else, because the map and its layout are null until then and the other helpers use them
// unchecked.
class MiniMapTest : public battlefieldtest::MapTest {
protected:
    // Builds the map over a lane map of the layout, the players Alice (first) and Bob.
    MiniMapKBehavior& Build(const battlefieldtest::MapLayout& a_layout = {}) {
        // The lane map has to exist before Init below, which is given its level.
        LoadMap(a_layout);
        platform::SceneObject* root = Engine().CreateObject("MiniMap");
        m_layout = Engine().CreateObject("Lanes", root);
        m_map = root->AddBehavior<MiniMapKBehavior>();
        m_map->SetLaneLayout(m_layout);
        m_map->SetLaneTemplate(
            std::make_shared<platform::Template>("Lane", [](platform::SceneObject&) {}));
        m_map->SetNodeTemplate(Image("Node"));
        m_map->SetNodeConnectionTemplate(Image("ConnectionNode"));
        m_map->SetFactionLabel(Text("Player", true));
        m_map->SetNodeLabel(Text("Number", false));
        m_map->SetLaneLabel(Text("LaneName", false));
        m_map->SetDefaultColor(kDefault);
        m_map->SetSelectedColor(kSelected);
        m_map->SetPathSelectedColor(kPath);
        // Templates and colours are all set before Init, and the tests read the finished columns
        // straight after Build without stepping a frame. The order of the players matters: the
        // first gets the marker at the node 0 end, the second the one at the far end.
        m_map->Init(&Map().Level(), {{"Alice", Key("Color.Red")}, {"Bob", Key("Color.Blue")}});
        return *m_map;
    }
    // A side of the player facing the direction.
    static kel::game::unit::FactionPtr Side(const char* a_id, const Key& a_forward) {
        // Sides differ only in id and direction; every other argument is the same for all of them.
        return kel::basic::KObject::Make<kel::game::unit::Faction>(
            std::make_shared<kel::game::unit::FactionConfiguration>(
                Key(a_id), Key("HumanPlayerType"), Key(), Key(), Key(), kel::game::map::Position(),
                a_forward, nullptr),
            0, nullptr);
    }
    // Puts a new unit of the side on the slot.
    void Place(int a_lane, int a_node, int a_slot, const kel::game::unit::FactionPtr& a_side) {
        // The running number gives each unit of a test its own name.
        auto unit = battlefieldtest::MakeActor(("Unit" + std::to_string(m_units++)).c_str());
        // The side is set before the unit takes the slot, so whatever reacts to the occupation
        // already finds the holder.
        unit->Own(a_side);
        // Keeps a reference until the test ends, so the unit's life does not hang on the slot.
        m_keep.push_back(unit);
        Map().SlotAt(a_lane, a_node, a_slot)->Occupy(unit);
    }
    // A node without a tile yields a default Color, so the comparison fails instead of a null
    // image being read.
    [[nodiscard]] Color TileColor(int a_lane, int a_node) {
        const auto* image = m_map->NodeImage(Map().NodeAt(a_lane, a_node));
        return image != nullptr ? image->GetColor() : Color{};
    }
    // The children of the lane layout: each lane column as the indices of its tiles' nodes
    // and "L" for its name label, the number column as "N:" and the texts of its entries.
    [[nodiscard]] std::string Order() {
        // A lane reads like "0403020100L ": lane 0, nodes 4 down to 0, then the label. The number
        // column is recognised by its pointer and adds no space after its entries.
        std::string order;
        for (platform::SceneObject* column : m_layout->Children()) {
            if (column == m_map->NumberColumn()) {
                order += "N:";
                for (platform::SceneObject* entry : column->Children()) {
                    order += entry->GetBehavior<platform::TextWidget>()->Text() + ",";
                }
                continue;
            }
            for (platform::SceneObject* child : column->Children()) {
                const auto* image = child->GetBehavior<platform::ImageWidget>();
                order += image == nullptr ? "L" : nodeIndex(image);
            }
            order += " ";
        }
        return order;
    }

    MiniMapKBehavior* m_map = nullptr;
    platform::SceneObject* m_layout = nullptr;

private:
    // Finds the node by comparing image pointers over three lanes of five nodes, so the tile of
    // lane 1, node 3 gives "13". An image that belongs to none of them gives "?".
    [[nodiscard]] std::string nodeIndex(const platform::ImageWidget* a_image) {
        for (int lane = 0; lane < 3; ++lane) {
            for (int node = 0; node < 5; ++node) {
                if (m_map->NodeImage(Map().NodeAt(lane, node)) == a_image) {
                    return std::to_string(lane) + std::to_string(node);
                }
            }
        }
        return "?";
    }

    // Must stay declared before the scope below, which is initialised from it; members are
    // destroyed in reverse, so the table also outlives its installation.
    std::shared_ptr<RedAndGreen> m_colors = std::make_shared<RedAndGreen>();
    // Installed while the fixture is constructed, so the table is in place before Build asks for
    // the players' colours.
    kel::ui::InstalledColorTable::Scope m_installedColors{{m_colors.get(), m_colors}};
    std::vector<kel::game::unit::ActorPtr> m_keep;
    int m_units = 0;
};

// The expected alpha is passed separately and the one inside a_rgb is ignored, so one colour
// constant serves for full, partly held and dimmed tiles.
void ExpectColor(const Color& a_seen, const Color& a_rgb, float a_alpha) {
    EXPECT_NEAR(a_seen.r, a_rgb.r, 1e-5F);
    EXPECT_NEAR(a_seen.g, a_rgb.g, 1e-5F);
    EXPECT_NEAR(a_seen.b, a_rgb.b, 1e-5F);
    EXPECT_NEAR(a_seen.a, a_alpha, 1e-5F);
}

TEST_F(MiniMapTest, AHeldNodesAlphaGrowsWithItsUnitsAndDimsOutsideTheArea) {
    battlefieldtest::MapLayout layout;
    layout.slots = 4;
    auto& map = Build(layout);
    const auto player = Side("Alice", kel::game::map::Keys::Direction().Forward);
    const auto enemy = Side("Bob", kel::game::map::Keys::Direction().Backward);
    map.SetFaction(player);
    struct Case {
        int units;
        float plain;
        float dimmed;
    };
    // With four slots a held tile has alpha 0.4 + 0.6 * units / 4: one unit gives 0.55, two 0.7,
    // four 1.0. Outside the area that is multiplied by 0.4, giving 0.22, 0.28 and 0.4.
    const Case cases[] = {{1, 0.55F, 0.22F}, {2, 0.7F, 0.28F}, {4, 1.0F, 0.4F}};
    int placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The count carries over between the cases, so units are added to those already standing:
        // one, then one more, then two more.
        for (; placed < c.units; ++placed) {
            Place(1, 1, placed, player);
            Place(2, 1, placed, enemy);
        }
        // Lifts the dimming left by the previous case before the plain alphas are read.
        map.ResetColors();
        ExpectColor(TileColor(1, 1), kYellow, c.plain);
        ExpectColor(TileColor(2, 1), kRed, c.plain);
        // An empty area with no path puts every node outside, so both held tiles are dimmed.
        map.LoadPath({}, nullptr);
        ExpectColor(TileColor(1, 1), kYellow, c.dimmed);
        ExpectColor(TileColor(2, 1), kRed, c.dimmed);
    }
    // A node nobody holds has full alpha in the default colour, so dimming leaves 1.0 * 0.4.
    ExpectColor(TileColor(0, 0), kDefault, 0.4F);
}

TEST_F(MiniMapTest, TilesFollowTheirNodesTheAreaAndThePath) {
    auto& map = Build();
    const auto player = Side("Alice", kel::game::map::Keys::Direction().Forward);
    map.SetFaction(player);
    Place(1, 2, 0, player);
    {
        SCOPED_TRACE("followed the node's change");
        // One unit on a node of three slots gives 0.4 + 0.2 = 0.6. ResetColors is not called: the
        // tile has to follow the occupation by itself, and likewise the freeing below.
        ExpectColor(TileColor(1, 2), kYellow, 0.4F + 0.6F / 3.0F);
    }
    Map().SlotAt(1, 2, 0)->Free();
    ExpectColor(TileColor(1, 2), kDefault, 1.0F);

    // Selected before the path is loaded, and the path starts at this very node, so the selection
    // has to win over the path colour.
    map.Select(Map().NodeAt(1, 0));
    const auto path = kel::game::map::Path::Make(
        {Map().SlotAt(1, 0, 0), Map().SlotAt(1, 1, 0), Map().SlotAt(1, 2, 0)});
    // Path::Make can come back empty; the assertion guards the dereference below.
    ASSERT_TRUE(path.has_value());
    // The area reaches one node further than the path, so node 3 of the lane shows a tile that is
    // neither coloured nor dimmed.
    map.LoadPath({Map().NodeAt(1, 0), Map().NodeAt(1, 1), Map().NodeAt(1, 2), Map().NodeAt(1, 3)},
                 &*path);
    {
        SCOPED_TRACE("the selected node keeps its colour");
        ExpectColor(TileColor(1, 0), kSelected, 1.0F);
    }
    ExpectColor(TileColor(1, 1), kPath, 1.0F);
    ExpectColor(TileColor(1, 2), kPath, 1.0F);
    {
        SCOPED_TRACE("in the area, off the path");
        ExpectColor(TileColor(1, 3), kDefault, 1.0F);
    }
    {
        SCOPED_TRACE("outside the area");
        ExpectColor(TileColor(0, 3), kDefault, 0.4F);
    }
    // Has to undo both effects of LoadPath: the path colour on one tile and the dimming on
    // another.
    map.ResetColors();
    ExpectColor(TileColor(1, 1), kDefault, 1.0F);
    ExpectColor(TileColor(0, 3), kDefault, 1.0F);
}

TEST_F(MiniMapTest, SelectingANodeColoursItAndItsLaneNameAndRestoresThePrevious) {
    auto& map = Build();
    const auto laneName = [&](int a_lane) {
        return map.LaneText(Map().LaneAt(a_lane))->GetColor();
    };
    // The label's text is the lane's own name, checked before any selection changes its colour.
    EXPECT_EQ(map.LaneText(Map().LaneAt(1))->Text(), Map().LaneAt(1)->Name());
    map.Select(Map().NodeAt(1, 1));
    ExpectColor(TileColor(1, 1), kSelected, 1.0F);
    ExpectColor(laneName(1), kSelected, 1.0F);
    // Moving within a lane restores the previous tile but must not reset the lane's name on the
    // way.
    map.Select(Map().NodeAt(1, 3));
    ExpectColor(TileColor(1, 1), kDefault, 1.0F);
    ExpectColor(TileColor(1, 3), kSelected, 1.0F);
    {
        SCOPED_TRACE("the same lane stays selected");
        ExpectColor(laneName(1), kSelected, 1.0F);
    }
    // A node in another lane moves the highlight of the name too: lane 1 falls back to the default
    // and lane 0 takes the selected colour.
    map.Select(Map().NodeAt(0, 3));
    ExpectColor(laneName(1), kDefault, 1.0F);
    ExpectColor(laneName(0), kSelected, 1.0F);
}

TEST_F(MiniMapTest, TheNumberColumnHoldsTheMarkersAroundTheInnerNodeNumbers) {
    auto& map = Build();
    // Lanes run from node 4 down to node 0. The numbers cover only the inner nodes 3, 2 and 1; the
    // rows of the two end nodes hold the markers, each showing the first letter of a player's
    // name.
    EXPECT_EQ(Order(), "0403020100L 1413121110L 2423222120L N:B,3,2,1,A,");
    const auto* bob = map.NodeNumbers().front().Get();
    ExpectColor(bob->GetBehavior<platform::ImageWidget>()->GetColor(), {0, 1, 0, 1}, 1.0F);
    // Green has hue 120 degrees, and half a turn further is 300, magenta. Alice's red at 0 degrees
    // gives cyan at 180 in the same way.
    ExpectColor(bob->GetBehavior<platform::TextWidget>()->GetColor(), {1, 0, 1, 1}, 1.0F);
    const auto* alice = map.NodeNumbers().back().Get();
    ExpectColor(alice->GetBehavior<platform::ImageWidget>()->GetColor(), kRed, 1.0F);
    SCOPED_TRACE("the text takes the opposite hue");
    ExpectColor(alice->GetBehavior<platform::TextWidget>()->GetColor(), {0, 1, 1, 1}, 1.0F);
}

TEST_F(MiniMapTest, AMapOfTwoNodesALaneShowsOnlyTheMarkers) {
    battlefieldtest::MapLayout layout;
    // Both nodes of a lane are ends, so no inner number is left and the column holds just the two
    // markers.
    layout.nodes = 2;
    layout.connections = {};
    Build(layout);
    EXPECT_EQ(m_map->NodeNumbers().size(), 2U);
    // Looks only for the number column and leaves the lane columns out of the comparison; the
    // whole order is printed if it fails.
    EXPECT_NE(Order().find("N:B,A,"), std::string::npos) << Order();
}

TEST_F(MiniMapTest, ThePlayerFacingBackwardSeesTheMapMirroredOnceAndForwardRestoresIt) {
    auto& map = Build();
    // Taken before any side is set, so it serves as the reference for the Forward view here and
    // after turning back.
    const std::string created = Order();
    const auto forward = Side("Alice", kel::game::map::Keys::Direction().Forward);
    const auto backward = Side("Bob", kel::game::map::Keys::Direction().Backward);
    map.SetFaction(forward);
    EXPECT_EQ(Order(), created) << "already facing Forward";
    map.SetFaction(backward);
    // Both the lanes and the nodes within them are reversed, as are the entries of the number
    // column. The name label stays last in its lane, and the number column stays last in the
    // layout.
    const std::string mirrored = "2021222324L 1011121314L 0001020304L N:A,1,2,3,B,";
    EXPECT_EQ(Order(), mirrored);
    EXPECT_EQ(map.ActiveDirection(), kel::game::map::Keys::Direction().Backward);
    // Setting the same side again must not reverse the children a second time, which would bring
    // back the Forward order.
    map.SetFaction(backward);
    EXPECT_EQ(Order(), mirrored) << "turned once";
    map.SetFaction(forward);
    EXPECT_EQ(Order(), created);
}

}  // namespace
