// The part models' holo look: a bound part model switches every mesh renderer of its object
// and descendants to the holo material and back to each one's own; letting the component go
// makes it solid; a model without renderers logs once and ignores the switches. A part model
// whose template brings no holo switch gets one (PartHoloSwitch) that switches the same way,
// and one that has a switch keeps it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battlefield/support/CraftingFixture.h"
#include "headquarters/crafting/MaterialSwitcher.h"
#include "headquarters/crafting/engine/ArmatusCraftingKBehavior.h"
#include "headquarters/crafting/engine/PartHoloSwitch.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using vandrel::crafting::MaterialSwitcher;
using vandrel::crafting::engine::ArmatusCraftingKBehavior;

class HoloMaterial : public testsupport::EngineTest {
protected:
    // A part model "Part" with the renderers' materials on itself and one child each.
    ArmatusCraftingKBehavior* Model(std::initializer_list<const char*> a_materials) {
        platform::SceneObject* object = Engine().CreateObject("Part");
        bool own = true;
        for (const char* material : a_materials) {
            platform::SceneObject* holder = own ? object : Engine().CreateObject("Mesh", object);
            holder->AddBehavior<platform::MeshRenderer>()->SetMaterial(
                std::make_shared<platform::Material>(material));
            own = false;
        }
        object->AddBehavior<MaterialSwitcher>()->SetHoloMaterialAsset(m_holo);
        auto* model = object->AddBehavior<ArmatusCraftingKBehavior>();
        model->SetComponent(battlefieldtest::MakePart("Part", {}));
        return model;
    }
    // The renderers' materials, in scene order.
    static std::string Materials(const ArmatusCraftingKBehavior& a_model) {
        std::string names;
        for (const auto* renderer :
             a_model.Object().GetBehaviorsInChildren<platform::MeshRenderer>(true)) {
            names += renderer->GetMaterial()->Name() + " ";
        }
        return names;
    }
    int MaterialErrors() const {
        int count = 0;
        for (const std::string& line : LogLines()) {
            count += line.find("ArmatusCraftingKBehavior cant  init material switcher Part") !=
                     std::string::npos;
        }
        return count;
    }

    std::shared_ptr<platform::Material> m_holo = std::make_shared<platform::Material>("Holo");
};

TEST_F(HoloMaterial, HoloAndSolidSwitchEveryRendererAndARemovedModelIsSolid) {
    ArmatusCraftingKBehavior* model = Model({"Steel", "Glass"});
    model->ActivateHoloMaterial();
    EXPECT_EQ(Materials(*model), "Holo Holo ");
    model->ActivateSolidMaterial();
    EXPECT_EQ(Materials(*model), "Steel Glass ");
    model->ActivateHoloMaterial();
    model->RemoveComponent();
    EXPECT_EQ(Materials(*model), "Steel Glass ");
    EXPECT_EQ(MaterialErrors(), 0);
}

TEST_F(HoloMaterial, AModelWithoutRenderersLogsOnceAndIgnoresSwitches) {
    ArmatusCraftingKBehavior* model = Model({});
    model->ActivateHoloMaterial();
    model->ActivateSolidMaterial();
    EXPECT_EQ(MaterialErrors(), 1);
}

TEST_F(HoloMaterial, APartWithoutASwitchGetsOneThatSwitchesItsRenderersAndAnOwnSwitchIsKept) {
    using vandrel::crafting::engine::PartHoloSwitch;
    platform::SceneObject* part = Engine().CreateObject("Part");
    part->AddBehavior<platform::MeshRenderer>()->SetMaterial(
        std::make_shared<platform::Material>("Steel"));
    Engine()
        .CreateObject("Mesh", part)
        ->AddBehavior<platform::MeshRenderer>()
        ->SetMaterial(std::make_shared<platform::Material>("Glass"));
    const auto materials = [part] {
        std::string names;
        for (const auto* renderer : part->GetBehaviorsInChildren<platform::MeshRenderer>(true)) {
            names += renderer->GetMaterial()->Name() + " ";
        }
        return names;
    };
    // Without a holo material the switch leaves the model as it is.
    auto* made = dynamic_cast<PartHoloSwitch*>(PartHoloSwitch::AddTo(*part));
    ASSERT_NE(made, nullptr);
    made->ActivateHoloMaterial();
    EXPECT_EQ(materials(), "Steel Glass ");
    part->GetBehavior<MaterialSwitcher>()->SetHoloMaterialAsset(m_holo);
    made->ActivateHoloMaterial();
    EXPECT_EQ(materials(), "Holo Holo ");
    EXPECT_EQ(PartHoloSwitch::AddTo(*part), made) << "a second preview uses the same switch";
    made->ActivateSolidMaterial();
    EXPECT_EQ(materials(), "Steel Glass ");

    ArmatusCraftingKBehavior* own = Model({"Steel"});
    EXPECT_EQ(PartHoloSwitch::AddTo(own->Object()), own);
    EXPECT_EQ(own->Object().GetBehavior<PartHoloSwitch>(), nullptr);
}

}  // namespace
