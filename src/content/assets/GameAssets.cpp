/*
 * Fills the engine's asset catalogue in two stages: pictures from the manifest, then templates
 * made from the content database, which is opened read-only. The database is read into plain
 * values first, and the unit, equipment and ability passes turn those into builder functions, each
 * registered under an address. The builders capture what they need by value, so they hold no
 * reference to the content or the connection, both of which end with AddGameAssets. Every template
 * goes through AddTemplate, which refuses a taken address, so the counts cover only what was
 * really added.
 */
#include "content/assets/GameAssets.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "content/ui/scenes/UIDBScene.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/PropertyList.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/AssetResource.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"
#include "mechanics/actions/engine/WeaponDamageAction.h"
#include "mechanics/match/MatchContent.h"
#include "platform/Resources.h"
#include "platform/engine/PictureManifest.h"
#include "platform/engine/WorldShape.h"

namespace vandrel::assets {

namespace {

using kel::structure::Key;
namespace unitviews = kel::game::unit::engine;

constexpr const char* kTag = "GameAssets";
// Resource names carry no file extension; platform::ResourceFile turns the database's name into
// the packaged file.
constexpr const char* kPictureManifest = "Pictures/Manifest";
constexpr const char* kContentDatabase = "DB/UnitsParts";
constexpr const char* kSquadTag = "Tag.Squad";
// A squad's members in its view: one, as every slot of the lane map has one sub-slot.
constexpr int kSquadMembers = 1;

// Registers the template under its address and puts it in the catalogue; false when the
// address is taken.
bool AddTemplate(platform::Engine& a_engine, const std::string& a_address,
                 platform::TemplateBuilder a_builder) {
    // Both stores are asked, since an address can be in the catalogue without belonging to a
    // template, as a picture's is. Asking before Register leaves the earlier asset untouched.
    if (a_engine.Assets().Validate(a_address) || a_engine.Templates().Find(a_address) != nullptr) {
        return false;
    }
    // The catalogue entry is the object Register gives back, so registration has to come first; a
    // null from it skips the Add and counts as not added.
    auto made = a_engine.Templates().Register(a_address, std::move(a_builder));
    return made != nullptr && a_engine.Assets().Add(a_address, std::move(made));
}

// The faction is the text before the first dot: "Red.Tank" looks up "Red". Without a dot, find
// gives npos and substr takes the whole name. A faction missing from the colour table gets a light
// grey.
platform::Color FactionColor(const std::string& a_name) {
    const std::string faction = a_name.substr(0, a_name.find('.'));
    for (const auto& [name, color] : ui::scenes::UIDBColors()) {
        if (name == faction) {
            return color;
        }
    }
    return {0.86F, 0.86F, 0.86F, 1.0F};
}

// The name after the faction's.
std::string ShapeLabel(const std::string& a_name) {
    // Only the first dot splits: "A.B.C" gives "B.C". Without a dot, npos + 1 wraps to 0 and the
    // whole name is kept.
    return a_name.substr(a_name.find('.') + 1);
}

// A mark in the faction's colour, labelled with the label given (none when it is empty).
void AddShape(platform::SceneObject& a_root, platform::WorldShapeKind a_kind, float a_size,
              const std::string& a_name, const std::string& a_label = std::string()) {
    auto* shape = a_root.AddBehavior<platform::WorldShape>();
    shape->SetKind(a_kind);
    shape->SetSize(a_size);
    shape->SetColor(FactionColor(a_name));
    shape->SetLabel(a_label);
}

// The address of the kind's asset of the category, by the resources' own rule.
std::string AddressOf(const Key& a_category, const Key& a_kind) {
    // The arguments change places here: callers give the content id first and the template kind
    // second, while MakeResourceId takes the kind first.
    return kel::resource::detail::AssetAddressKey(kel::resource::MakeResourceId(a_kind, a_category))
        .FullPath();
}

bool Tagged(const kel::match::ContentEntity& a_entity, const Key& a_tag) {
    return std::find(a_entity.tags.begin(), a_entity.tags.end(), a_tag) != a_entity.tags.end();
}

// The module templates the content's ability modules name ("Prefab"); none when unreadable.
std::optional<std::vector<std::string>> ModulePrefabs(kel::db::sqlite::SqliteDatabase& a_db) {
    const Key id("GameAssets.ModulePrefabs");
    const Key column("Prefab");
    const kel::db::OpenScope scope(a_db);
    // The query is prepared only once the scope has opened the database, as the test stops at the
    // first failure. DISTINCT lists a prefab shared by several modules once, and the typeof test
    // leaves out values not stored as text.
    if (!scope.Opened() ||
        !a_db.PrepareQuery(id,
                           "SELECT DISTINCT s.Value AS 'Prefab' FROM AbilityModuleStats AS s "
                           "JOIN StatKey AS k ON k.Hash = s.StatKey WHERE k.Name = 'Prefab' "
                           "AND typeof(s.Value) = 'text' ORDER BY s.rowid;")) {
        return std::nullopt;
    }
    const auto result = a_db.ReadMultiple(id, {}, {kel::db::MakeProperty<std::string>(column, "")});
    // The result is used at once without waiting, so one that is not yet completed counts as
    // unreadable. No value and an empty list differ for the caller: the first gives up all
    // templates, the second only means there are no module templates to add.
    if (result == nullptr || !result->GetAwaiter().IsCompleted()) {
        return std::nullopt;
    }
    std::vector<std::string> prefabs;
    for (const kel::db::PropertyList& row : result->Results()) {
        if (const auto text =
                kel::db::exension::PropertyHelper::FindProperty<std::string>(column, row)) {
            prefabs.push_back(text->Value());
        }
    }
    return prefabs;
}

// Gives each unit and each piece of equipment two templates, one for the battlefield and one for
// crafting. A unit uses the same builder for both, while equipment needs one per kind because the
// label differs.
int AddUnitTemplates(platform::Engine& a_engine, const kel::match::MatchContent& a_content) {
    const auto& templates = kel::resource::Keys::Template();
    const Key squad(kSquadTag);
    int added = 0;
    // A unit takes the damage of an attack through its damage action, which must be a weapon
    // damage action: an instant one would end the attack and leave the armour as it was.
    unitviews::UnitViewActions actions;
    actions.damage = [](platform::SceneObject& a_holder) {
        return a_holder.AddBehavior<kel::game::actionsystem::engine::WeaponDamageAction>();
    };
    for (const kel::match::ContentEntity& unit : a_content.Units()) {
        const std::string name = unit.id.FullPath();
        // The squad flag is settled here, so the builder needs no tag list. Name, slots and
        // actions are copied in, as the unit itself belongs to the caller's content.
        const platform::TemplateBuilder builder =
            [name, slots = unit.slots, isSquad = Tagged(unit, squad),
             actions](platform::SceneObject& a_root) {
                if (isSquad) {
                    (void)unitviews::BuildSquadUnitView(a_root, kSquadMembers, slots, actions);
                } else {
                    (void)unitviews::BuildModelUnitView(a_root, slots, actions);
                }
                unitviews::AddUnitShape(a_root, ShapeLabel(name), FactionColor(name));
            };
        for (const Key& kind : {templates.GameTemplate, templates.CraftingTemplate}) {
            // The builder is passed as a copy, so the second kind still gets a whole one. Each
            // address is counted on its own: a unit with both free adds 2, with one taken it adds
            // 1.
            added += AddTemplate(a_engine, AddressOf(unit.id, kind), builder) ? 1 : 0;
        }
    }
    for (const kel::match::ContentEntity& equipment : a_content.Equipment()) {
        const std::string name = equipment.id.FullPath();
        // Weapon is the only type told apart; every other type takes the armour view below.
        const bool weapon = equipment.type == kel::game::crafting::Keys::Type().Weapon;
        // On the battlefield a part's mark is unlabelled, so only its unit's own name shows
        // under the unit; on the crafting stage the part is named, as a person looks it over.
        for (const Key& kind : {templates.GameModel, templates.CraftingModel}) {
            const std::string label =
                kind == templates.CraftingModel ? ShapeLabel(name) : std::string();
            const platform::TemplateBuilder builder = [name, weapon,
                                                       label](platform::SceneObject& a_root) {
                if (weapon) {
                    (void)unitviews::BuildTurretView(a_root, unitviews::MakeInstantTargetAction);
                } else {
                    (void)unitviews::BuildArmourView(a_root);
                }
                AddShape(a_root, platform::WorldShapeKind::Effect, 0.4F, name, label);
            };
            added += AddTemplate(a_engine, AddressOf(equipment.id, kind), builder) ? 1 : 0;
        }
    }
    return added;
}

// Adds one ability template, however many abilities the content has, and one module template per
// prefab name: three names with free addresses give 4.
int AddAbilityTemplates(platform::Engine& a_engine, const std::vector<std::string>& a_prefabs) {
    const auto& templates = kel::resource::Keys::Template();
    const auto& actions = kel::game::actionsystem::Keys::Actions();
    const auto& abilityActions = kel::game::actionsystem::Keys::AbilityActions();
    // The action keys of the ability view, made in this order. The builder captures the list by
    // value, so it can run after this function has returned.
    const std::vector<Key> effects = {actions.StartWeaponAttack, actions.WeaponAttack,
                                      abilityActions.WeaponAttack, abilityActions.ApplyEffect};
    int added = 0;
    added +=
        AddTemplate(
            a_engine,
            AddressOf(kel::game::capability::Keys::Tables().Ability, templates.AbilityTemplate),
            [effects](platform::SceneObject& a_root) {
                auto* view =
                    a_root.AddBehavior<kel::game::capability::engine::ModularAbilityKBehavior>();
                std::vector<kel::game::actionsystem::engine::ActionKBehavior*> made;
                for (const Key& effect : effects) {
                    made.push_back(
                        unitviews::AddAction(a_root, effect, unitviews::MakeInstantTargetAction));
                }
                // The view gets the complete list in one call, after the last action has been
                // made.
                view->SetActions(made);
            })
            ? 1
            : 0;
    for (const std::string& prefab : a_prefabs) {
        // Every module template builds the same bare view, so the builder captures nothing and
        // only the address tells the modules apart. A taken address adds 0 and the loop goes on.
        added +=
            AddTemplate(
                a_engine, AddressOf(Key(prefab), templates.AbilityModuleTemplate),
                [](platform::SceneObject& a_root) {
                    (void)
                        a_root.AddBehavior<kel::game::capability::engine::AbilityModuleKBehavior>();
                })
                ? 1
                : 0;
    }
    return added;
}

}  // namespace

int AddGameAssets(platform::Engine& a_engine) {
    // The pictures do not depend on the database, so their count is still returned when the
    // database is missing or cannot be read.
    int added = platform::AddPicturesFromManifest(a_engine.Assets(), kPictureManifest);
    const auto file = platform::ResourceFile(kContentDatabase);
    if (!file) {
        kel::debug::Logger::Error(
            kTag, kel::Format("GameAssets finds no packaged {0}", kContentDatabase));
        return added;
    }
    // An exception while the database is opened or read, or while templates are added, ends in a
    // log entry here instead of stopping the start-up.
    try {
        kel::db::sqlite::SqliteDatabase database(file->string(),
                                                 kel::db::sqlite::OpenMode::ReadOnly);
        const std::optional<kel::match::MatchContent> content =
            kel::match::MatchContent::Read(database);
        // Both reads are finished before the first template is added, so a failure in either adds
        // no template at all, rather than units without their abilities.
        const std::optional<std::vector<std::string>> prefabs = ModulePrefabs(database);
        if (!content || !prefabs) {
            kel::debug::Logger::Error(kTag,
                                      kel::Format("GameAssets cannot read {0}", file->string()));
            return added;
        }
        added += AddUnitTemplates(a_engine, *content);
        added += AddAbilityTemplates(a_engine, *prefabs);
    } catch (const std::exception& a_error) {
        kel::debug::Logger::Error(
            kTag, kel::Format("GameAssets cannot read {0}: {1}", file->string(), a_error.what()));
    }
    return added;
}

}  // namespace vandrel::assets
