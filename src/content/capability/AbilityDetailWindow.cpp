/*
 * Turns one ability into the contents of a detail window. ShowStoredAbility fetches the ability
 * from the scene transfer store and passes it to Load, which fills the card and lets three static
 * generators write the labels. The type and effect texts come from the modules of the ability's
 * modular behaviour, sorted by dynamic casts into stat-modifying and projectile modules; the cost
 * is read from the ability itself. An ability with another kind of behaviour therefore still shows
 * its card and cost.
 */
#include "content/capability/AbilityDetailWindow.h"

#include <cstdint>
#include <optional>

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/Text.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/stats/StatInt.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Keys.h"
#include "data/translation/Translator.h"
#include "mechanics/abilities/AbilityResourceGenerator.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/modules/AbstractStatModifyingAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::capability {

namespace {

using kel::basic::KObject;
using kel::game::capability::Ability;
using kel::game::capability::behavior::ModularAbilityBehavior;
using kel::game::capability::modules::AbilityModule;
using kel::structure::Key;
using kel::structure::StaticKey;

// Stat names taken from the crafting keys are looked up in the ability namespace too.
std::string Translated(const Key& a_key) {
    return kel::translation::Translator::Translation(a_key,
                                                     kel::translation::Keys::Namespace().Ability);
}

// Null when the behaviour is missing or of another type, since a cast of a null pointer gives
// null. The pointer does not own the behaviour, so the ability must outlive its use.
const ModularAbilityBehavior* ModularCommand(const Ability& a_ability) {
    return dynamic_cast<const ModularAbilityBehavior*>(a_ability.Behavior().get());
}

bool LaysModifier(const AbilityModule& a_module) {
    return dynamic_cast<const kel::game::capability::modules::AbstractStatModifyingAbilityModule*>(
               &a_module) != nullptr;
}

// Either projectile type counts, so both get the same type and effect texts.
bool FiresProjectile(const AbilityModule& a_module) {
    using namespace kel::game::capability::modules;
    return dynamic_cast<const FireProjectileAbilityModule*>(&a_module) != nullptr ||
           dynamic_cast<const FireProjectileToNodeAbilityModule*>(&a_module) != nullptr;
}

// The value of the object's integer property under the key; none without one.
std::optional<std::int32_t> IntProperty(const KObject& a_object, const Key& a_key) {
    // Asked first so that a missing key never reaches Property. A property of another type fails
    // the cast below and also gives none, which keeps a real 0 apart from no value.
    if (!a_object.HasProperty(a_key)) {
        return std::nullopt;
    }
    const auto* property =
        dynamic_cast<const kel::basic::Property<std::int32_t>*>(a_object.Property(a_key).get());
    return property != nullptr ? std::optional<std::int32_t>(property->Value()) : std::nullopt;
}

// Each line ends with its own line break, so the texts of several modules can be joined as they
// are. A stat that cannot be shown is passed over without ending the loop.
std::string ModifierLines(const AbilityModule& a_module) {
    const auto& stats = kel::game::crafting::Keys::Stat();
    std::string lines;
    for (const kel::stats::IStatPtr& stat : a_module.Stats()) {
        const auto* modifier = dynamic_cast<const kel::stats::StatInt*>(stat.get());
        if (modifier == nullptr) {
            continue;
        }
        const Key base = stats.ModifyStatBasicKey(modifier->Id());
        const std::int32_t value = modifier->Value();
        const Key sign = kel::game::capability::AbilityResourceGenerator::SignKey(value);
        if (!base || !sign) {
            continue;
        }
        // The number keeps its sign beside the translated word: a modifier of -3 reads as the
        // stat's name, the word for a decrease and "-3".
        lines += Translated(base) + " " + Translated(sign) + " " + kel::ToText(value) + "\n";
    }
    return lines;
}

// Both numbers are needed; a module with only one of them gives no text rather than half of it.
std::string ProjectileLines(const AbilityModule& a_module) {
    const auto& stats = kel::game::crafting::Keys::Stat();
    const std::optional<std::int32_t> damage = IntProperty(a_module, stats.Damage);
    const std::optional<std::int32_t> range = IntProperty(a_module, stats.Range);
    if (!damage.has_value() || !range.has_value()) {
        return {};
    }
    return Translated(stats.Damage) + " " + kel::ToText(*damage) + "\n" + Translated(stats.Range) +
           " " + kel::ToText(*range) + "\n";
}

}  // namespace

const Key& AbilityDetailWindow::k_AbilityDetailWindow() {
    return StaticKey<"AbilityDetailWindow">();
}

// The children are made once here and refilled by each Load, so a pointer taken from an accessor
// stays good for the window's life.
AbilityDetailWindow::AbilityDetailWindow(Key a_id)
    : Frame(std::move(a_id)),
      m_card(KObject::Make<ui::control::AccessCardControl>(StaticKey<"AbilityCard">(),
                                                           kel::mvc::MakeTableId(0))),
      m_typeText(KObject::Make<kel::ui::Label>(StaticKey<"TypeText">())),
      m_costText(KObject::Make<kel::ui::Label>(StaticKey<"CostText">())),
      m_effectText(KObject::Make<kel::ui::Label>(StaticKey<"EffectText">())),
      m_detailText(KObject::Make<kel::ui::Label>(StaticKey<"DetailText">())) {}

// The card and the three texts are written on every call, also for null, so nothing of the
// previous ability stays visible.
void AbilityDetailWindow::Load(const kel::game::capability::AbilityPtr& a_ability) {
    m_card->Load(a_ability);
    m_typeText->SetText(a_ability != nullptr ? generateTypeText(*a_ability) : std::string());
    m_costText->SetText(a_ability != nullptr ? generateCostText(*a_ability) : std::string());
    m_effectText->SetText(a_ability != nullptr ? generateEffectText(*a_ability) : std::string());
}

bool AbilityDetailWindow::ShowStoredAbility() {
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    if (store == nullptr) {
        return false;
    }
    const auto ability = store->RetrieveConfig<kel::game::capability::AbilityPtr>(
        kel::game::capability::Keys::Tables().Ability);
    if (ability == nullptr) {
        return false;
    }
    // Loading comes before showing, so the window does not appear with the texts of an earlier
    // ability.
    Load(ability);
    Show();
    return true;
}

// Acts on the scene, not on this window: the key popped is the id the scene entry reports, so the
// two must stay equal.
void AbilityDetailWindow::Close() {
    kel::scene::SceneRequests::Pop(k_AbilityDetailWindow(), kel::scene::PopMode::Hide);
}

std::string AbilityDetailWindow::generateTypeText(const Ability& a_ability) {
    const ModularAbilityBehavior* command = ModularCommand(a_ability);
    if (command == nullptr) {
        return {};
    }
    for (const auto& module : command->Modules()) {
        if (!module->IsMainModule()) {
            continue;
        }
        const auto& types = kel::game::capability::behavior::Keys::AbilityType();
        if (LaysModifier(*module)) {
            return Translated(types.Buff);
        }
        if (FiresProjectile(*module)) {
            return Translated(types.Nuke);
        }
        // Ends the search: once the first main module is of neither kind, a later main module is
        // not tried.
        return {};
    }
    return {};
}

// "RAD" is fixed text while the action word is translated. Costs of 2 and 1 give the lines "RAD 2"
// and the action word followed by 1.
std::string AbilityDetailWindow::generateCostText(const Ability& a_ability) {
    return "RAD " + kel::ToText(a_ability.RadCost()) + "\n" +
           Translated(kel::game::crafting::Keys::Stat().Action) + " " +
           kel::ToText(a_ability.ActionCost()) + "\n";
}

std::string AbilityDetailWindow::generateEffectText(const Ability& a_ability) {
    const ModularAbilityBehavior* command = ModularCommand(a_ability);
    if (command == nullptr) {
        return {};
    }
    std::string text;
    // Unlike the type text, this reads every module, main or not: a main projectile module with a
    // secondary modifier shows both effects, while the type stays Nuke.
    for (const auto& module : command->Modules()) {
        if (LaysModifier(*module)) {
            text += ModifierLines(*module);
        } else if (FiresProjectile(*module)) {
            text += ProjectileLines(*module);
        }
    }
    return text;
}

}  // namespace vandrel::capability
