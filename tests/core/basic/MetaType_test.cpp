/*
 * Checks the type descriptions of the object model. MetaType pairs a required type key with an
 * object name that defaults to one derived from that key, while TypeFullName and RuntimeType give
 * C++ types printable names, comparison and instance checks.
 */
#include "core/basic/MetaType.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/PropertyObject.h"
#include "core/basic/TypeName.h"
#include "support/TestEnvironment.h"

using kel::basic::MetaType;
using kel::structure::Key;

TEST(MetaType, TheDefaultObjectNameIsTheInternedNonameJoinedWithTheTypeKey) {
    const MetaType type(Key("Signal"));
    EXPECT_EQ(type.Type(), Key("Signal"));
    EXPECT_EQ(type.ObjectName().FullPath(), "Noname.Signal");
    // SameObject asks for identity, not just equal text: joining the same two keys again has to
    // lead to the same interned key.
    EXPECT_TRUE(type.ObjectName().SameObject(MetaType::k_Noname() + Key("Signal")));
    // The type and the object name are joined without a separator.
    EXPECT_EQ(type.ToString(), "SignalNoname.Signal");
}

TEST(MetaType, AGivenObjectNameIsKept) {
    MetaType type(Key("a_key_type"), Key("a_key_name"));
    EXPECT_EQ(type.Type(), Key("a_key_type"));
    EXPECT_EQ(type.ObjectName(), Key("a_key_name"));
    EXPECT_EQ(type.ToString(), "a_key_typea_key_name");
    type.SetObjectName(Key("renamed"));
    EXPECT_EQ(type.ObjectName().FullPath(), "renamed");
}

TEST(MetaType, NoTypeKeyLogsAnErrorAndThrows) {
    try {
        // Braces are needed here, since parentheses around Key() would declare a function and
        // construct nothing.
        const MetaType type{Key()};
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No Type is not allowed!");
    }
    // The message is logged in addition to the exception and has its own wording.
    EXPECT_TRUE(testsupport::EngineLogContains("No type defined for MetaType"));
}

TEST(TypeName, DeclaredNamesAreFoundStaticallyAndAtRunTime) {
    EXPECT_EQ(kel::TypeFullName<kel::basic::KObject>(), "KEL.Lib.Basic.KObject");
    EXPECT_EQ(kel::TypeFullName(typeid(kel::basic::KObject)), "KEL.Lib.Basic.KObject");
    EXPECT_EQ(kel::TypeFullName<int>(), "int");
    EXPECT_TRUE(kel::RuntimeType::Of<int>() == kel::RuntimeType::Of<int>());
    // The two types stay distinct even on platforms where they have the same size.
    EXPECT_FALSE(kel::RuntimeType::Of<int>() == kel::RuntimeType::Of<long>());
}

TEST(RuntimeType, AnObjectIsAnInstanceOfItsTypeAndItsBasesOnly) {
    const auto object =
        kel::basic::KObject::Make<kel::basic::PropertyObject>(kel::basic::PropertyCollection());
    EXPECT_TRUE(kel::RuntimeType::Of<kel::basic::KObject>().IsInstance(object.get()));
    EXPECT_TRUE(kel::RuntimeType::Of<kel::basic::IKELType>().IsInstance(object.get()));
    EXPECT_TRUE(kel::RuntimeType::Of<kel::basic::PropertyObject>().IsInstance(object.get()));
    // The object was built from a PropertyCollection but does not derive from it, so it is no
    // instance of it.
    EXPECT_FALSE(kel::RuntimeType::Of<kel::basic::PropertyCollection>().IsInstance(object.get()));
    EXPECT_FALSE(kel::RuntimeType::Of<int>().IsInstance(object.get()));
    // A null pointer is an instance of nothing, whatever the type.
    EXPECT_FALSE(kel::RuntimeType::Of<kel::basic::KObject>().IsInstance(nullptr));
}
