/*
 * Checks that a container holds a child component in two places: in a lookup by id and as a
 * property keyed by that id. The tests add children to a fresh container and read both sides back.
 * They also cover refused additions, an id that clashes with a property of the container itself,
 * and signals that stay inside the child.
 */
#include "core/mvc/Container.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/stats/StatTestSupport.h"

using kel::basic::KObject;
using kel::mvc::Container;
using kel::mvc::KComponent;
using kel::mvc::KComponentPtr;
using kel::structure::Key;
using stattest::Recorder;

TEST(Container, AChildIsHeldByItsIdAndAsAPropertyOfThatKey) {
    auto container = KObject::Make<Container>(Key("Container"));
    auto child = KObject::Make<KComponent>(Key("A"));
    container->Add(child);

    EXPECT_TRUE(container->HasComponent(Key("A")));
    EXPECT_EQ(container->Component(Key("A")), child);
    ASSERT_TRUE(container->HasProperty(Key("A")));
    EXPECT_EQ(container->Property<KComponentPtr>(Key("A"))->Value(), child);

    // Clearing first ties the empty log to the two lookups below: asking for an absent child is no
    // error and gives null.
    testsupport::ClearEngineLog();
    EXPECT_FALSE(container->HasComponent(Key("B")));
    EXPECT_EQ(container->Component(Key("B")), nullptr);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST(Container, AddingASecondChildWithTheSameIdThrowsAndChangesNothing) {
    auto container = KObject::Make<Container>(Key("Container"));
    auto first = KObject::Make<KComponent>(Key("A"));
    container->Add(first);
    // The second child is a different object, so the clash is found by id. Both places still give
    // the first child afterwards.
    EXPECT_THROW(container->Add(KObject::Make<KComponent>(Key("A"))), std::invalid_argument);
    EXPECT_THROW(container->Add(nullptr), std::invalid_argument);
    EXPECT_EQ(container->Component(Key("A")), first);
    EXPECT_EQ(container->Property<KComponentPtr>(Key("A"))->Value(), first);
}

TEST(Container, AChildWhoseIdNamesAPropertyOfTheContainerIsHeldWithoutProperty) {
    auto container = KObject::Make<Container>(Key("Container"));
    auto child = KObject::Make<KComponent>(Key("Enabled"));
    container->Add(child);
    // The container is itself a component with an Enabled property. The child is refused as a
    // property but kept in the lookup, so the container's own switch still reads true.
    EXPECT_TRUE(stattest::LogHasExactly(
        "cant add property Enabled to Container; Property already present"));
    EXPECT_EQ(container->Component(Key("Enabled")), child);
    EXPECT_TRUE(container->Enabled());
}

TEST(Container, ChangesInsideAChildAreNotRepeatedOnTheContainer) {
    Recorder onChanged;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto container = KObject::Make<Container>(Key("Container"));
    auto child = KObject::Make<KComponent>(Key("A"));
    container->Add(child);
    // Connecting after Add keeps anything the addition emits out of the count.
    container->Connect(subscriber.get(), kel::basic::Keys::Signal().ChangedSignal,
                       onChanged.Slot());
    child->SetEnabled(false);
    EXPECT_EQ(onChanged.Count(), 0u);
}
