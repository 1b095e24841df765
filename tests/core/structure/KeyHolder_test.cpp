/*
 * Checks how keys reach the objects that need them. Holders build a key from an object name, from
 * texts, from a value set in code or from a place in a collection, and IdKObjectBehavior takes its
 * id from such a holder. The order of calls matters in these tests: the first read of Id() fixes
 * the result, so a holder has to be added or set before it. Collections are filled by Init or
 * their constructor and then read by index.
 */
#include "core/structure/KeyHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/basic/IdKObjectBehavior.h"
#include "core/structure/KeyCollection.h"
#include "core/structure/KeyCollectionEntry.h"
#include "core/structure/KeyCollectionKeyHolder.h"
#include "core/structure/KeyHolderWriter.h"
#include "core/structure/ManualKeyCollectionHolder.h"
#include "core/structure/ManualKeyHolder.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using kel::basic::IdKObjectBehavior;
using kel::structure::Key;
using kel::structure::KeyCollection;
using kel::structure::KeyCollectionEntry;
using kel::structure::KeyCollectionKeyHolder;
using kel::structure::KeyHolderWriter;
using kel::structure::ManualKeyCollectionHolder;
using kel::structure::ManualKeyHolder;
using kel::structure::ObjectNameKeyHolder;
using testsupport::EngineLogContains;

namespace {

class KeyHolderTest : public testsupport::EngineTest {};

// A collection that supplies its own keys when Init gets none.
class PresetCollection : public KeyCollection {
protected:
    [[nodiscard]] std::optional<std::vector<Key>> initFields() const override {
        return std::vector<Key>{Key("Preset")};
    }
};

}  // namespace

TEST_F(KeyHolderTest, IdComesFromTheObjectNameHolder) {
    auto* object = Engine().CreateObject("Gladius");
    object->AddBehavior<ObjectNameKeyHolder>();
    const Key id = object->AddBehavior<IdKObjectBehavior>()->Id();
    EXPECT_EQ(id.FullPath(), "Gladius");
    // A name without a dot gives a key without a namespace.
    EXPECT_FALSE(id.Namespace().HasValue());
    EXPECT_EQ(id, Key("Gladius"));
}

TEST_F(KeyHolderTest, IdPrefersTheHolderSetInTheEditor) {
    auto* object = Engine().CreateObject("Unit");
    object->AddBehavior<KeyHolderWriter>(Key("First"));
    // The object has a holder of its own with "First", so the result shows that the explicitly set
    // holder wins even though it sits on another object. It is set before Id() is first read, as
    // the id is kept from then on.
    auto* chosen = Engine().CreateObject("Other")->AddBehavior<KeyHolderWriter>(Key("Chosen"));
    auto* behaviour = object->AddBehavior<IdKObjectBehavior>();
    behaviour->SetKeyHolder(chosen);
    EXPECT_EQ(behaviour->Id().FullPath(), "Chosen");
}

TEST_F(KeyHolderTest, IdWithoutHolderIsNullAndStaysSoWhenAHolderComesLater) {
    auto* object = Engine().CreateObject("Unit");
    auto* behaviour = object->AddBehavior<IdKObjectBehavior>();
    // Finding no holder is also a result that is kept: the shared null key is returned, and the
    // holder added afterwards is not looked up.
    EXPECT_TRUE(behaviour->Id().SameObject(Key::Null()));
    object->AddBehavior<KeyHolderWriter>(Key("Late"));
    EXPECT_TRUE(behaviour->Id().SameObject(Key::Null()));
}

TEST_F(KeyHolderTest, IdIsKeptAfterTheFirstRead) {
    auto* object = Engine().CreateObject("Unit");
    auto* writer = object->AddBehavior<KeyHolderWriter>(Key("Before"));
    auto* behaviour = object->AddBehavior<IdKObjectBehavior>();
    EXPECT_EQ(behaviour->Id().FullPath(), "Before");
    // The writer hands out its new key at once, while the behaviour keeps the id it took at the
    // first read.
    writer->SetKey(Key("After"));
    EXPECT_EQ(writer->Key().FullPath(), "After");
    EXPECT_EQ(behaviour->Id().FullPath(), "Before");
}

TEST_F(KeyHolderTest, ManualHolderFollowsItsTexts) {
    struct Case {
        std::string space;
        std::string text;
        std::string fullPath;
    };
    // All rows run on one holder. The second changes only the text and the third only the
    // namespace, so a change to either has to make the holder drop its kept key.
    const Case cases[] = {
        {"Council", "Gladius", "Council.Gladius"},
        {"Council", "Pilum", "Council.Pilum"},
        {"", "Pilum", "Pilum"},
    };
    auto* holder = Engine().CreateObject("Unit")->AddBehavior<ManualKeyHolder>();
    for (const Case& c : cases) {
        holder->SetManualNamespace(c.space);
        holder->SetManualKeyString(c.text);
        const Key key = holder->Key();
        EXPECT_EQ(key.FullPath(), c.fullPath);
        // An empty namespace text means no namespace at all, so the path has no leading dot.
        EXPECT_EQ(key.Namespace().HasValue(), !c.space.empty()) << c.fullPath;
        EXPECT_TRUE(holder->Key().SameObject(key)) << "kept while the texts stay";
    }
}

TEST_F(KeyHolderTest, KeyHoldersCarryADefaultObject) {
    auto* holder = Engine().CreateObject("Unit")->AddBehavior<KeyCollectionEntry>(Key("Entry"));
    EXPECT_EQ(holder->Key().FullPath(), "Entry");
    ASSERT_NE(holder->KObject(), nullptr);
    EXPECT_EQ(holder->Type().Type().FullPath(), "KObjectBehavior");
}

TEST_F(KeyHolderTest, ReturnKeyOutsideTheArrayLogsAndGivesNone) {
    KeyCollection collection("Units", Key("Units"), {Key("A"), Key("B")});
    EXPECT_EQ(collection.ReturnKey(1).FullPath(), "B");
    // Valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside. The result is a key
    // without a value plus a log entry.
    for (const int index : {-1, 2}) {
        EXPECT_FALSE(collection.ReturnKey(index).HasValue());
        EXPECT_TRUE(EngineLogContains("key index " + std::to_string(index) + " does not exist"));
    }
}

TEST_F(KeyHolderTest, InitGivesTheDefaultIdAndTheSuppliedKeys) {
    KeyCollection plain;
    // Without supplied keys, and with no override of initFields, the collection ends up empty. Its
    // id falls back to the name that also serves as its type.
    plain.Init(std::nullopt);
    EXPECT_EQ(plain.Id().FullPath(), "KeyCollection");
    EXPECT_EQ(plain.Type().Type().FullPath(), "KeyCollection");
    EXPECT_TRUE(plain.Keys().empty());

    PresetCollection preset;
    // The id is set before Init, which must leave it alone and put in the default only where none
    // was given.
    preset.SetId(Key("Mine"));
    preset.Init(std::nullopt);
    EXPECT_EQ(preset.Id().FullPath(), "Mine");
    ASSERT_EQ(preset.Keys().size(), 1u);
    EXPECT_EQ(preset.Keys()[0].FullPath(), "Preset");
}

TEST_F(KeyHolderTest, CollectionHolderGivesNoKeyUntilAnIndexIsChosen) {
    auto* object = Engine().CreateObject("Unit");
    auto* keys = object->AddBehavior<ManualKeyCollectionHolder>(
        std::vector<std::string>{"Gladius", "Pilum"});
    auto collection = keys->Keys();
    EXPECT_EQ(keys->Keys(), collection) << "made once";
    auto* holder = object->AddBehavior<KeyCollectionKeyHolder>();
    // With no collection the holder has nothing to ask and gives an absent key.
    EXPECT_FALSE(holder->Key().HasValue()) << "no collection";
    holder->SetCollection(collection);
    // The selected index starts at -1, so a new collection alone does not yield a key and the
    // failed lookup is logged. Index 1 then picks the second text.
    EXPECT_FALSE(holder->Key().HasValue());
    EXPECT_TRUE(EngineLogContains("key index -1 does not exist"));
    holder->SetSelectedCollectionIndex(1);
    EXPECT_EQ(holder->Key().FullPath(), "Pilum");
}
