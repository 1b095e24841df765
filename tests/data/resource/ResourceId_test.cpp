// Resource ids: equality by both keys, the hash rule, the text form; the resource key
// tables.

#include "data/resource/ResourceId.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "data/resource/Keys.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::IncrementalId;
using kel::resource::Keys;
using kel::resource::MakeResourceId;
using kel::resource::ResourceId;
using kel::structure::Key;

// Holds the two keys for each side of a comparison, so that left and right are built as separate
// objects and equality has to come from the keys, not from a shared pointer.
struct EqualityCase {
    const char* name;
    Key leftId, leftCategory, rightId, rightCategory;
    bool equal;
};

TEST(ResourceId, IsEqualByBothKeysAndEqualIdsHashAlike) {
    const Key gameModel = Keys::Template().GameModel;
    // The second argument of Key is its namespace: this key has the path "Council.Gladius", as the
    // text test below shows.
    const Key gladius("Gladius", Key("Council"));
    const std::vector<EqualityCase> cases = {
        {"separately made from the same keys", gameModel, gladius, Key("GameModel", Key("Prefab")),
         Key("Gladius", Key("Council")), true},
        {"keys swapped", gameModel, gladius, gladius, gameModel, false},
        {"another category", gameModel, gladius, gameModel, Key("Lectus", Key("Vuzu")), false},
        {"another id", gameModel, gladius, Keys::Sprite().CardSprite, gladius, false},
        {"absent category on one side", gameModel, gladius, gameModel, Key(), false},
        {"both categories absent", gameModel, Key(), gameModel, Key(), true},
    };
    for (const EqualityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto left = MakeResourceId(c.leftId, c.leftCategory);
        const auto right = MakeResourceId(c.rightId, c.rightCategory);
        // Asked in both directions because equality must be symmetric. In the row with one absent
        // category, the empty key is once on the argument and once on the object asked.
        EXPECT_EQ(left->Equals(right.get()), c.equal);
        EXPECT_EQ(right->Equals(left.get()), c.equal);
        // Hashes are compared only for equal ids. Unequal ids may share a hash, so nothing is
        // expected of them.
        if (c.equal) {
            EXPECT_EQ(left->GetHashCode(), right->GetHashCode());
        }
    }
}

TEST(ResourceId, HashIsTheIdHashShiftedByTheLowFiveBitsOfTheCategoryHash) {
    const std::vector<std::pair<Key, Key>> cases = {
        {Key("Stat"), Key("Gladius", Key("Council"))},
        {Key("CardSprite", Key("Sprite")), Key("Lectus", Key("Vuzu"))},
        {Key("Parameter"), Key()},
    };
    for (const auto& [id, category] : cases) {
        SCOPED_TRACE(id.FullPath() + " of " + category.FullPath());
        // The remainder keeps the shift between 0 and 31, since shifting a 32-bit value by 32 or
        // more is undefined in C++. With an id hash of 3 and a category hash of 37, the shift is 5
        // and the result 96.
        const std::uint32_t expected = id.Hash() << (category.Hash() % 32U);
        EXPECT_EQ(ResourceId(id, category).GetHashCode(), expected);
    }
}

TEST(ResourceId, IsNeverEqualToAPlainIdOfTheSameKey) {
    const ResourceId resource(Key("Stat"), Key("Gladius"));
    const IncrementalId plain(Key("Stat"));
    // Both sides have the id key "Stat", so a comparison that looked at the id alone would answer
    // true here.
    EXPECT_FALSE(resource.Equals(&plain));
    EXPECT_FALSE(resource.Equals(nullptr));
}

TEST(ResourceId, TextIsTheCategoryThenTheId) {
    const ResourceId id(Keys::Template().GameModel, Key("Gladius", Key("Council")));
    EXPECT_EQ(id.ToString(), "Council.Gladius.Prefab.GameModel");
    EXPECT_EQ(id.Type().Type().FullPath(), "ResourceId");
    // The same object seen through its base class, which shows what callers get when they hold
    // only an IncrementalId reference.
    const IncrementalId& asPlainId = id;
    EXPECT_EQ(asPlainId.Type().Type().FullPath(), "ResourceId") << "Type is virtual";
    // The static type picks the function, so text made through the base reference loses the
    // "Council.Gladius" part.
    EXPECT_EQ(asPlainId.ToString(), "Prefab.GameModel") << "ToString is not";
}

TEST(ResourceKeys, HoldTheStoredTextsAndNoTwoCollide) {
    // Cleared before the tables are fetched, so the collision check at the end covers only what is
    // logged from here on.
    testsupport::ClearEngineLog();
    const Keys::ResourceKeys& kinds = Keys::Entry();
    const Keys::TemplateKeys& templates = Keys::Template();
    const Keys::AudioKeys& audio = Keys::Audio();
    const Keys::SpriteKeys& sprites = Keys::Sprite();
    // The texts are written out because they don't always follow the member names: Template holds
    // "Prefab", AbilityTemplate holds "Prefab.AbilityPrefab", and Icon has no "Sprite" namespace.
    // Renaming a member must leave its text as it is.
    const std::vector<std::pair<Key, std::string>> cases = {
        {kinds.Keys, "Keys"},
        {kinds.Property, "Property"},
        {kinds.Stat, "Stat"},
        {kinds.Parameter, "Parameter"},
        {kinds.Template, "Prefab"},
        {kinds.Sprite, "Sprite"},
        {kinds.Audio, "Audio"},
        {kinds.Tag, "Tag"},
        {kinds.Configuration, "Configuration"},
        {kinds.AbilityBehaviorModules, "AbilityBehaviorModules"},
        {kinds.AbilityModuleTypeKey, "AbilityModuleTypeKey"},
        {templates.CraftingModel, "Prefab.CraftingModel"},
        {templates.GameModel, "Prefab.GameModel"},
        {templates.CraftingTemplate, "Prefab.CraftingTemplate"},
        {templates.GameTemplate, "Prefab.GameTemplate"},
        {templates.AbilityTemplate, "Prefab.AbilityPrefab"},
        {templates.AbilityModuleTemplate, "Prefab.AbilityModulePrefab"},
        {templates.CutsceneTemplate, "Prefab.CutscenePrefab"},
        {audio.Track, "Audio.Track"},
        {audio.Effect, "Audio.Effect"},
        {sprites.Icon, "Icon"},
        {sprites.TypeIcon, "Sprite.TypeIcon"},
        {sprites.SetIcon, "Sprite.SetIcon"},
        {sprites.UIIcon, "Sprite.UIIcon"},
        {sprites.BuildCardSprite, "Sprite.BuildCardSprite"},
        {sprites.AbilityCardSprite, "Sprite.AbilityCardSprite"},
        {sprites.CardSprite, "Sprite.CardSprite"},
        {sprites.CraftingCardSprite, "Sprite.CraftingCardSprite"},
        {sprites.DetailSprite, "Sprite.DetailSprite"},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(key.FullPath(), text);
        EXPECT_NE(key.Hash(), 0U) << text;
    }
    EXPECT_EQ(templates.GameModel.Namespace(), kinds.Template);
    // Compares addresses: repeated calls must hand out one table, not a fresh copy.
    EXPECT_EQ(&kinds, &Keys::Entry());
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));
}

}  // namespace
