// The face every card template of the game shows: its lines show the card's properties in
// their own text fields, with nothing logged about a missing field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/scenes/SceneLayout.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"

namespace {

using kel::basic::KObject;
using kel::basic::SignalizingProperty;
using kel::structure::Key;

// Adds nothing to the engine fixture; it gives the test its own suite name.
class CardFaceTest : public testsupport::EngineTest {};

TEST_F(CardFaceTest, EachLineShowsItsPropertyInItsOwnTextFieldWithNothingLogged) {
    platform::SceneObject* root = Engine().CreateObject("Cards");
    // The last argument names the properties, one line for each, in the order they are to appear.
    platform::SceneObject* card = vandrel::ui::scenes::CardFace(
        *root, "BuildCard", {0, 0, 100, 130}, {0.2F, 0.2F, 0.2F, 1.0F}, {"Name", "RadCost"});
    auto* access =
        card->GetBehaviorInChildren<kel::ui::engine::PropertyAccessViewControlKBehavior>(true);
    ASSERT_NE(access, nullptr);
    auto control = KObject::Make<kel::ui::controls::PropertyAccessViewControl>(Key("BuildCard"));
    // The control is bound while still empty, so the texts below have to come from the later Load.
    access->SetComponent(control);

    auto stats = KObject::Make<kel::mvc::KComponent>(Key("Stats"));
    stats->AddProperty(std::make_shared<SignalizingProperty<std::string>>(
        Key("Name"), std::string("Siege Onager"), stats.get()));
    // The property is a number; its line has to show it as the text 45.
    stats->AddProperty(std::make_shared<SignalizingProperty<int>>(Key("RadCost"), 45, stats.get()));
    control->Load(stats);

    std::vector<std::string> shown;
    for (const auto* text : card->GetBehaviorsInChildren<platform::TextWidget>(true)) {
        shown.push_back(text->Text());
    }
    // The exact comparison also fixes the order of the lines and rules out a further text widget
    // on the card.
    EXPECT_EQ(shown, (std::vector<std::string>{"Siege Onager", "45"}));
    // Any line mentioning a text field counts as a complaint, and the failure prints that line.
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("text field"), std::string::npos) << line;
    }
}

}  // namespace
