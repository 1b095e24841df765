// The scenes' factory of plain actors: "Equipment.Type" 0 and the text slots of "Slot.Resource".

#include "battlefield/game/unit/engine/ActorFactory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::Property;
using kel::structure::Key;

// Makes the protected creation step public, so the test can call it with bare parameters and needs
// neither resource links nor a view.
class Factory : public kel::game::unit::engine::ActorFactory {
public:
    using ActorFactory::createNewComponent;
};

std::shared_ptr<kel::resource::PropertyResource> Parameters(std::vector<IPropertyPtr> a_properties) {
    return std::make_shared<kel::resource::PropertyResource>(
        kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, Key("Dummy")),
        kel::basic::PropertyCollection(a_properties));
}

class ActorFactoryTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(ActorFactoryTest, APlainActorOnlyForTypeZeroWithTextSlots) {
    auto* factory = Engine().CreateObject("ActorFactory")->AddBehavior<Factory>();
    // The value is fixed to std::int32_t here, so each case stores the type number in the same
    // kind of property.
    const auto type = [](std::int32_t a_type) {
        return std::make_shared<Property<std::int32_t>>(Key("Equipment.Type"), a_type);
    };
    // The slots are plain strings in this factory, while the abstract unit factory wants a vector
    // of Key under the same name.
    const IPropertyPtr slots =
        std::make_shared<Property<std::vector<std::string>>>(Key("Slot.Resource"), std::vector<std::string>{"Arm", "Back"});
    const auto made = std::dynamic_pointer_cast<kel::game::unit::Actor>(
        factory->createNewComponent(Key("Dummy"), Parameters({type(0), slots}), nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id(), Key("Dummy"));
    // No unit type is among the parameters, so this value comes from the factory or the actor
    // itself.
    EXPECT_EQ(made->UnitType(), Key("Type"));
    ASSERT_EQ(made->SupportedSlots().size(), 2u);
    EXPECT_EQ(made->SupportedSlots()[1]->Id(), Key("Back"));

    // One condition is broken at a time: a type other than 0, no slots, and no type.
    for (const auto& parameters : std::vector<std::vector<IPropertyPtr>>{{type(1), slots}, {type(0)}, {slots}}) {
        EXPECT_EQ(factory->createNewComponent(Key("Dummy"), Parameters(parameters), nullptr), nullptr);
    }
    // Missing parameters are refused with null like incomplete ones, so the resource must be
    // checked before it is read.
    EXPECT_EQ(factory->createNewComponent(Key("Dummy"), nullptr, nullptr), nullptr);
}
