// The library's start-up installs its makers: controllers then make the mechanics' hit action,
// and the mesh-destroy action adds the UI's mesh destroyer to a copy without one.

#include "mechanics/StartLibrary.h"

#include <gtest/gtest.h>

#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "core/structure/Installed.h"
#include "core/structure/Key.h"
#include "mechanics/actions/HitAction.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/ui/engine/IMeshDestroyer.h"
#include "ui/ui/engine/MeshDestroyer.h"

namespace {

class StartLibraryTest : public testsupport::EngineTest {
protected:
    ~StartLibraryTest() override {
        kel::structure::Installed<kel::game::unit::engine::HitActionMaker>::Uninstall();
        kel::structure::Installed<kel::ui::engine::MeshDestroyerMaker>::Uninstall();
    }
};

TEST_F(StartLibraryTest, InstallsTheHitActionAndTheMeshDestroyerMakers) {
    platform::SceneObject* wreck = Engine().CreateObject("Wreck");
    EXPECT_EQ(kel::game::unit::engine::MakeHitAction(kel::structure::Key("P0.Unit.0")), nullptr);
    EXPECT_EQ(kel::ui::engine::TakeMeshDestroyer(*wreck), nullptr);

    kel::StartLibrary();
    kel::StartLibrary();  // again: the same makers
    const auto hit = kel::game::unit::engine::MakeHitAction(kel::structure::Key("P0.Unit.0"));
    ASSERT_NE(std::dynamic_pointer_cast<kel::game::actionsystem::HitAction>(hit), nullptr);
    EXPECT_EQ(hit->Id(), kel::structure::Key("P0.Unit.0"));
    auto* destroyer =
        dynamic_cast<kel::ui::engine::MeshDestroyer*>(kel::ui::engine::TakeMeshDestroyer(*wreck));
    ASSERT_NE(destroyer, nullptr);
    EXPECT_EQ(kel::ui::engine::TakeMeshDestroyer(*wreck), destroyer) << "one a copy";
}

}  // namespace
