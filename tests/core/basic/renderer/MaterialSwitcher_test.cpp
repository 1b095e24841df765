/*
 * Checks that a material switcher remembers the materials of a group of renderers, puts one
 * registered material on all of them and later gives each its own back. The fixture builds a node
 * with a child, gives their renderers different materials, and only then calls Init, which records
 * them as the defaults. Tests then switch by key and compare the material pointers.
 */
#include "core/basic/renderer/MaterialSwitcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/AssetKinds.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using kel::basic::renderer::MaterialSwitcher;
using kel::structure::Key;
using platform::Material;
using platform::MeshRenderer;

namespace {

class MaterialSwitcherTest : public testsupport::EngineTest {
protected:
    // The materials are ready here although they are declared further down, since member
    // initialisers run before the constructor body. Both renderers need their materials before
    // Init, or the defaults to return to would be wrong.
    MaterialSwitcherTest() {
        platform::SceneObject* node = Engine().CreateObject("Node");
        m_body = node->AddBehavior<MeshRenderer>();
        m_rim = Engine().CreateObject("Rim", node)->AddBehavior<MeshRenderer>();
        m_body->SetMaterial(m_plain);
        m_rim->SetMaterial(m_dark);
        m_switcher = node->AddBehavior<MaterialSwitcher>();
        m_switcher->Init();
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_switcher->AddMaterial(Key("Selected"), m_selected));
    }
    // The tests compare shared pointers, so they check for this very object and not for a material
    // of the same name.
    std::shared_ptr<const Material> m_plain = std::make_shared<Material>("Plain");
    std::shared_ptr<const Material> m_dark = std::make_shared<Material>("Dark");
    std::shared_ptr<const Material> m_selected = std::make_shared<Material>("Selected");
    MeshRenderer* m_body = nullptr;
    MeshRenderer* m_rim = nullptr;
    MaterialSwitcher* m_switcher = nullptr;
};

}  // namespace

TEST_F(MaterialSwitcherTest, SwitchesEveryRecordedRendererAndBack) {
    m_switcher->SetMaterial(Key("Selected"));
    EXPECT_EQ(m_body->GetMaterial(), m_selected);
    EXPECT_EQ(m_rim->GetMaterial(), m_selected);
    // The two defaults differ, so restoring one common material would fail for one of the
    // renderers.
    m_switcher->SetDefaultMaterial();
    EXPECT_EQ(m_body->GetMaterial(), m_plain);
    EXPECT_EQ(m_rim->GetMaterial(), m_dark);
}

TEST_F(MaterialSwitcherTest, AnUnknownKeyChangesNothingAndAKeyIsRegisteredOnce) {
    m_switcher->SetMaterial(Key("Unknown"));
    EXPECT_EQ(m_body->GetMaterial(), m_plain);
    EXPECT_EQ(m_switcher->GetMaterial(Key("Unknown")), nullptr);
    // The second registration is refused and the first material stays under the key.
    EXPECT_FALSE(m_switcher->AddMaterial(Key("Selected"), m_dark));
    EXPECT_EQ(m_switcher->GetMaterial(Key("Selected")), m_selected);
    EXPECT_TRUE(testsupport::EngineLogContains("Material Selected is already registered"));
}

TEST_F(MaterialSwitcherTest, InitWithRenderersReplacesTheRecord) {
    // The fixture's Init had recorded both renderers; this list leaves out the body, which
    // therefore keeps its plain material.
    m_switcher->Init({m_rim});
    m_switcher->SetMaterial(Key("Selected"));
    EXPECT_EQ(m_body->GetMaterial(), m_plain);
    EXPECT_EQ(m_rim->GetMaterial(), m_selected);
}

TEST_F(MaterialSwitcherTest,
       InitRecordsRenderersOfInactiveObjectsSoAHiddenModelSwitchesBeforeItIsShown) {
    // A part's model is switched to its holographic material before it is mounted and shown.
    platform::SceneObject& node = m_switcher->Object();
    // Created after the fixture's Init, so it is not recorded until Init runs again.
    MeshRenderer* hidden = Engine().CreateObject("Hidden", &node)->AddBehavior<MeshRenderer>();
    hidden->SetMaterial(m_dark);
    hidden->Object().SetActive(false);
    // The renderer is now hidden twice over, by its own object and by the parent, and the
    // switcher's own object is inactive as well.
    node.SetActive(false);
    m_switcher->Init();
    m_switcher->SetMaterial(Key("Selected"));
    EXPECT_EQ(m_body->GetMaterial(), m_selected);
    EXPECT_EQ(hidden->GetMaterial(), m_selected);
    m_switcher->SetDefaultMaterial();
    EXPECT_EQ(hidden->GetMaterial(), m_dark);
}
