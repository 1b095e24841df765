/*
 * Checks the value type Key and the KeyFactory behind it. A key's hash is computed from its full
 * path unless given explicitly, and computed hashes are registered so that two paths with one hash
 * are noticed. Equality works on hashes and, where both sides have one, namespaces, while
 * SameObject asks whether two keys share one object. Joining and ReturnKey hand out shared
 * objects, whereas constructing a key from text makes a new one. The hash registry outlives a
 * single test, so the log is cleared where its content counts.
 */
#include "core/structure/Key.h"

#include <gtest/gtest.h>

#include <unordered_map>

#include "core/structure/KeyFactory.h"
#include "core/structure/StaticKey.h"
#include "support/TestEnvironment.h"

using kel::structure::Key;
using kel::structure::KeyFactory;

TEST(Key, KnownHashesOfFullPaths) {
    struct Case {
        Key key;
        std::uint32_t hash;
        const char* path;
    };
    // The last two rows reach the same path, once whole and once as name and namespace. The hash
    // covers the full path, so both have the same one and compare equal.
    const Case cases[] = {
        {Key("Range"), 1939182578u, "Range"},
        {Key("Damage.Level1"), 734601787u, "Damage.Level1"},
        {Key("Council.Gladius"), 48673792u, "Council.Gladius"},
        {Key("Gladius", Key("Council")), 48673792u, "Council.Gladius"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.Hash(), c.hash) << c.path;
        EXPECT_EQ(c.key.FullPath(), c.path);
        EXPECT_EQ(c.key.ToString(), c.path);
        // The signed form holds the same 32 bits; these hashes are all below 2^31, so they stay
        // positive.
        EXPECT_EQ(c.key.GetHashCode(), static_cast<std::int32_t>(c.hash));
    }
    EXPECT_EQ(cases[2].key, cases[3].key);
}

TEST(Key, EqualityComparesNamespacesOnlyWhenBothHaveOne) {
    const Key council("Council");
    const Key vuzu("Vuzu");
    const Key plain("Council.Gladius");
    const Key underCouncil("Gladius", council);
    const Key fromDatabase("", plain.Hash());  // a hash-only row key
    const Key otherNamespaceSameHash("x", plain.Hash(), vuzu);
    const Key sameNamespaceSameHash("y", plain.Hash(), Key("Council"));

    // The members are references, and some rows bind temporaries such as Key(). Brace
    // initialization of the array keeps those alive as long as the array itself.
    struct Case {
        const Key& left;
        const Key& right;
        bool equal;
    };
    // Equal hashes are required, and differing namespaces separate two keys only if both have one.
    // Equality is therefore not transitive: plain equals both underCouncil and
    // otherNamespaceSameHash, yet those two differ. An absent key equals another absent key but
    // not one with empty text.
    const Case cases[] = {
        {plain, underCouncil, true},
        {plain, fromDatabase, true},
        {underCouncil, fromDatabase, true},
        {underCouncil, otherNamespaceSameHash, false},
        {underCouncil, sameNamespaceSameHash, true},
        {plain, otherNamespaceSameHash, true},
        {plain, Key("Gladius"), false},
        {Key(), Key(), true},
        {Key(), Key(""), false},
        {plain, Key(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left.FullPath() << " vs " << c.right.FullPath();
        EXPECT_EQ(c.right == c.left, c.equal) << c.right.FullPath() << " vs " << c.left.FullPath();
        EXPECT_EQ(c.left != c.right, !c.equal);
    }
}

TEST(Key, SamePathTwiceGivesTwoObjectsWithoutError) {
    // Messages left by earlier tests would otherwise count in the check for a collision.
    testsupport::ClearEngineLog();
    const Key a("Council.Gladius");
    const Key b("Council.Gladius");
    EXPECT_FALSE(a.SameObject(b));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));
}

TEST(Key, JoiningInternsAndTreatsEmptyOrAbsentAsNeutral) {
    const Key council("Council");
    const Key gladius("Gladius");
    const Key empty("");

    // The left key becomes the namespace of the result. The joined key is shared, so joining the
    // same two again gives the same object.
    const Key joined = council + gladius;
    EXPECT_EQ(joined.FullPath(), "Council.Gladius");
    EXPECT_EQ(joined.Hash(), 48673792u);
    EXPECT_TRUE(joined.SameObject(council + gladius));
    EXPECT_TRUE(joined.Namespace().SameObject(council));

    // When one side is absent or empty, the other operand itself comes back and no new key is
    // made. Two absent keys stay absent.
    EXPECT_TRUE((Key() + gladius).SameObject(gladius));
    EXPECT_TRUE((empty + gladius).SameObject(gladius));
    EXPECT_TRUE((council + Key()).SameObject(council));
    EXPECT_TRUE((council + empty).SameObject(council));
    EXPECT_FALSE((Key() + Key()).HasValue());

    // The right side's whole full path becomes the joined key's name.
    const Key rightWithNamespace("Level1", Key("Damage"));
    const Key deep = Key("Unit") + rightWithNamespace;
    EXPECT_EQ(deep.FullPath(), "Unit.Damage.Level1");
    // Only the outermost namespace "Unit" is dropped; "Damage" is by now part of the name.
    EXPECT_EQ(deep.NamespaceLess().FullPath(), "Damage.Level1");
}

TEST(Key, NamespaceLessAndExpanded) {
    const Key plain("Gladius");
    const Key underCouncil("Gladius", Key("Council"));

    EXPECT_TRUE(plain.NamespaceLess().SameObject(plain));
    EXPECT_EQ(underCouncil.NamespaceLess().FullPath(), "Gladius");
    EXPECT_FALSE(underCouncil.NamespaceLess().Namespace().HasValue());

    // Expanding moves the namespace into the name: path and hash stay the same, but the result has
    // no namespace. Even a key that had none comes back as a different object.
    const Key expanded = underCouncil.Expanded();
    EXPECT_EQ(expanded.FullPath(), "Council.Gladius");
    EXPECT_EQ(expanded.Hash(), underCouncil.Hash());
    EXPECT_FALSE(expanded.Namespace().HasValue());
    EXPECT_FALSE(plain.Expanded().SameObject(plain));
}

TEST(Key, IsEmptyForEmptyTextAndNamelessRowKeys) {
    EXPECT_TRUE(Key("").IsEmpty());
    // A hash does not make a nameless key count as filled, but a namespace does, as the last line
    // shows.
    EXPECT_TRUE(Key("", 12345u).IsEmpty());
    EXPECT_FALSE(Key("a").IsEmpty());
    EXPECT_FALSE(Key("", 1u, Key("Ns")).IsEmpty());
}

TEST(Key, ExplicitHashIsNeitherComputedNorRegistered) {
    const Key row("Anything", 7u);
    EXPECT_EQ(row.Hash(), 7u);
    // Hash 7 is still free for another path, because the explicit hash above was taken as given
    // without entering the registry.
    EXPECT_TRUE(KeyFactory::CheckIfHashIsUnique(7u, "SomethingElse"));
}

TEST(Key, NullKeyIsTheComputedKeyNull) {
    EXPECT_EQ(Key::Null().FullPath(), "Null");
    // The null key is made from the text "Null" like any other, so it equals every key with that
    // path, while the shared object can be told apart by SameObject.
    EXPECT_EQ(Key::Null(), Key("Null"));
    EXPECT_TRUE(Key::Null().SameObject(Key::Null()));
}

TEST(StaticKey, OneComputedKeyPerTextKeptAsItStands) {
    using kel::structure::StaticKey;
    // The text is a template argument, so each distinct text has one key of its own and repeated
    // uses return the same object.
    const Key& range = StaticKey<"Range">();
    EXPECT_TRUE(range.SameObject(StaticKey<"Range">()));
    EXPECT_EQ(range.Hash(), 1939182578u);
    EXPECT_FALSE(range.Namespace().HasValue());
    EXPECT_FALSE(range.SameObject(StaticKey<"Range ">()));
    EXPECT_EQ(StaticKey<"Range ">().FullPath(), "Range ");  // a trailing blank is part of the text
    EXPECT_EQ(StaticKey<"">(), Key(""));
    EXPECT_TRUE(Key::Null().SameObject(StaticKey<"Null">()));
}

TEST(Key, HashedContainersUseTheHash) {
    std::unordered_map<Key, int> table;
    table[Key("Council.Gladius")] = 1;
    // The entry is found through a key split into name and namespace and through one that has only
    // the hash, since both hash alike and compare equal to the stored key.
    EXPECT_EQ(table.count(Key("Gladius", Key("Council"))), 1u);
    EXPECT_EQ(table.count(Key("", 48673792u)), 1u);
}

TEST(KeyFactory, CollisionLogsAndGivesHashZero) {
    // "Range" is registered first; a second path claiming its hash is a collision.
    const Key first("Range");
    testsupport::ClearEngineLog();
    // Registering a path again is no collision: the same hash comes back and nothing is logged.
    const std::uint32_t hash = KeyFactory::CalculateUniqueHash("Range");
    EXPECT_EQ(hash, first.Hash());
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));

    // Characters above U+00FF hash as "?", so these two paths collide.
    const Key a("x\u0101y");
    const Key b("x\u0102y");
    EXPECT_NE(a.Hash(), 0u);
    EXPECT_EQ(b.Hash(), 0u);
    EXPECT_EQ(testsupport::EngineLogCount("Key collision: x\u0102y"), 1u);
    // The check compares the path registered for the hash, so it fails for the other path and
    // still passes for the owner.
    EXPECT_FALSE(KeyFactory::CheckIfHashIsUnique(a.Hash(), "x\u0102y"));
    EXPECT_TRUE(KeyFactory::CheckIfHashIsUnique(a.Hash(), "x\u0101y"));

    // Every loser of a collision has hash 0 and equals the others.
    const Key c("x\u0103y");
    EXPECT_EQ(c.Hash(), 0u);
    EXPECT_EQ(b, c);
}

TEST(KeyFactory, ReturnKeyInternsByFullPath) {
    // The split form comes first and creates the shared key. The whole path then finds that object
    // and its namespace, although it was asked for with an absent one.
    const Key viaSplit = KeyFactory::ReturnKey("Gladius", Key("Council"));
    const Key viaWhole = KeyFactory::ReturnKey("Council.Gladius", Key());
    EXPECT_TRUE(viaSplit.SameObject(viaWhole));
    EXPECT_EQ(viaWhole.Namespace().FullPath(), "Council");  // first split wins

    EXPECT_TRUE(KeyFactory::ReturnKey(viaSplit.Hash()).SameObject(viaSplit));
    // A hash that no shared key has gives an empty key.
    const Key unknown = KeyFactory::ReturnKey(0xDEADBEEFu);
    EXPECT_TRUE(unknown.IsEmpty());
}
