#pragma once
// The turn tests' fixture: sides with a deck over a loader whose units carry only the stats the
// rules read ("RadCost", "Action", "Armor", "RadGain"), and ScriptedInput, an input system that
// records every command as text and applies the plain rules (a unit of the side selected by a
// jump, points spent from the selected unit, the turn ends when no unit has points left). It
// can refuse every command (Refusing) and guards against loops that never end: past its
// command limit it takes every point of the side and records the breach.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/IInputSystem.h"
#include "platform/engine/Ref.h"

namespace inputtest {

using kel::structure::Key;
namespace unit = kel::game::unit;
namespace map = kel::game::map;

// One card of a test deck.
struct Card {
    const char* id;
    const char* unitType;
    std::int32_t cost;
    std::int32_t action = 1;
    std::int32_t armor = 5;
    std::int32_t radGain = 0;
};

// Units that carry the card's stats.
class CardLoader : public unit::IUnitLoader {
public:
    void Add(const Card& a_card) { m_cards[Key(a_card.id).FullPath()] = a_card; }
    std::shared_ptr<unit::Actor> Template(
        const std::shared_ptr<kel::game::configuration::UnitConfiguration>& a_configuration,
        const Key& /*a_ownerCategory*/) override {
        auto& cached = m_templates[a_configuration->ConfigId().FullPath()];
        if (cached == nullptr) {
            cached =
                make(Key(a_configuration->ConfigId().FullPath() + ".Template"), a_configuration);
        }
        return cached;
    }
    std::shared_ptr<unit::Actor> CreateOrRetrieve(
        const Key& a_uniqueId,
        const std::shared_ptr<kel::game::configuration::UnitConfiguration>& a_configuration,
        const Key& /*a_uniqueCategory*/) override {
        return make(a_uniqueId, a_configuration);
    }

private:
    std::shared_ptr<unit::Actor> make(
        const Key& a_id,
        const std::shared_ptr<kel::game::configuration::UnitConfiguration>& a_configuration) {
        const Card& card = m_cards.at(a_configuration->ConfigId().FullPath());
        auto actor = kel::basic::KObject::Make<unit::Actor>(
            a_id, Key(card.unitType), std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
        (void)actor->AddStatSet(battlefieldtest::IntStatSet("Card", {{"RadCost.Level1", card.cost},
                                                                     {"Action", card.action},
                                                                     {"Armor", card.armor},
                                                                     {"RadGain", card.radGain}}));
        actor->SetUnitConfiguration(a_configuration);
        return actor;
    }

    std::map<std::string, Card> m_cards;
    std::map<std::string, std::shared_ptr<unit::Actor>> m_templates;
};

// A side of the player with the deck (the first card of the hero type "Hero" is its hero).
inline unit::FactionPtr MakeSide(const Key& a_player, const Key& a_playerType, const Key& a_forward,
                                 const std::vector<Card>& a_deck, std::int32_t a_rad) {
    auto loader = std::make_shared<CardLoader>();
    std::vector<kel::game::configuration::UnitConfigurationPtr> configurations;
    for (const Card& card : a_deck) {
        loader->Add(card);
        configurations.push_back(std::make_shared<kel::game::configuration::UnitConfiguration>(
            Key(card.id), card.id, Key(card.unitType),
            kel::game::configuration::AbstractUnitConfiguration::EquipmentIds{}, std::vector<Key>{},
            nullptr, kel::game::configuration::UnitConfiguration::EquipmentTableIdMap{},
            std::vector<kel::mvc::TableIdPtr>{}));
    }
    auto deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
        Key(a_player.FullPath() + ".Deck"), "Deck", Key("Hero"), configurations);
    auto configuration = std::make_shared<unit::FactionConfiguration>(
        a_player, a_playerType, Key("Test"), Key("Hero"), Key(), map::Position(), a_forward, deck);
    return kel::basic::KObject::Make<unit::Faction>(configuration, a_rad, loader);
}

// The id text of a slot: "1.0.2" (lane, node, slot).
inline std::string SlotText(const map::NodeSlot* a_slot) {
    if (a_slot == nullptr) {
        return "none";
    }
    const map::Node* node = a_slot->Parent();
    return std::to_string(map::MapHelper::Index(node != nullptr ? node->Parent() : nullptr)) + "." +
           std::to_string(map::MapHelper::Index(node)) + "." +
           std::to_string(map::MapHelper::Index(a_slot));
}

class ScriptedInput : public kel::basic::KObject, public kel::game::input::IInputSystem {
public:
    explicit ScriptedInput(unit::FactionPtr a_side) : m_side(std::move(a_side)) {
        (void)addSignal(kel::basic::Keys::Signal().Completed, m_completed);
    }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"ScriptedInput">());
    }

    // Every command refused from now on (the turn still ends by Deactivate).
    bool Refusing = false;
    // Commands after which the guard takes the side's points; 0: no guard.
    std::size_t Limit = 0;
    // The commands in order, one text each.
    std::vector<std::string> Trace;
    bool LimitBreached = false;
    // Deactivate emits no "Completed": the turn stays with the player.
    bool HoldTurn = false;
    // The most turn endings of every scripted input under way at once: 2 or more when one
    // player's turn ran inside the ending of another's.
    static inline int Deepest = 0;
    // Runs when the command is recorded (to kill a unit in the middle of a turn).
    std::function<void(const std::string&)> OnCommand;

    map::Lane* CurrentLane() const override {
        return CurrentNode() != nullptr ? CurrentNode()->Parent() : nullptr;
    }
    map::Node* CurrentNode() const override {
        return m_cursor.Get() != nullptr ? m_cursor.Get()->Parent() : nullptr;
    }
    map::NodeSlot* CurrentNodeSlot() const override { return m_cursor.Get(); }
    unit::engine::ActorController* CurrentActorController() const override { return nullptr; }
    unit::ActorPtr CurrentActor() const override { return m_selected; }
    unit::FactionPtr Player() const override { return m_side; }
    std::int32_t CurrentAction() const override {
        return m_selected != nullptr ? m_selected->CurrentAction() : 0;
    }
    bool CanChangeUnit() const override { return true; }
    bool CanPerformAction(std::int32_t a_count) const override {
        return CurrentAction() >= a_count;
    }
    bool CanControlUnit(const unit::ActorPtr& a_actor) const override {
        return a_actor == nullptr || m_side->OwnsUnit(a_actor.get());
    }
    map::Node* FindNextNode(const Key& /*a_direction*/) const override { return nullptr; }

    void Activate() override {
        for (const auto& entry : m_side->BuildUnits().Entries()) {
            entry.second->ResetActions();
        }
    }
    void Deactivate() override {
        record("Deactivate");
        if (HoldTurn) {
            return;
        }
        ++m_ending;
        Deepest = std::max(Deepest, m_ending);
        m_completed.Emit();
        --m_ending;
    }
    void ResetActions() override {}
    void JumpToNode(map::NodeSlot* a_slot) override {
        record("Jump " + SlotText(a_slot));
        m_cursor = a_slot;
        const unit::ActorPtr occupant = a_slot != nullptr ? a_slot->Actor() : nullptr;
        if (!Refusing && CanControlUnit(occupant)) {
            m_selected = occupant;
        }
    }
    void SelectNextNode(const Key& /*a_direction*/) override {}
    void SelectNextUnit(const Key& /*a_direction*/) override {}
    void BuildHero() override {}
    void BuildUnit(const Key& a_config) override {
        record("Build " + a_config.FullPath());
        const unit::ActorPtr hero = m_side->Hero();
        map::Node* node = hero != nullptr ? hero->CurrentNode() : nullptr;
        if (Refusing || !CanPerformAction(1) || node == nullptr || !node->OneFree()) {
            return;
        }
        const unit::ActorPtr built = m_side->BuildUnit(a_config);
        if (built == nullptr) {
            return;
        }
        for (map::NodeSlot* slot : node->NodeSlots()) {
            if (!slot->Occupied()) {
                (void)built->Move(slot);
                break;
            }
        }
        use(1);
    }
    void PerformAbility(const kel::game::capability::AbilityPtr& /*a_ability*/) override {}
    void GenerateRad(std::int32_t a_rad) override {
        record("Rad " + std::to_string(a_rad));
        if (!Refusing && CanPerformAction(1)) {
            m_side->GenerateRad(a_rad);
            use(1);
        }
    }
    void Attack(const kel::game::crafting::WeaponPtr& /*a_weapon*/,
                const unit::ActorPtr& a_target) override {
        record("Attack " + (a_target != nullptr ? a_target->Id().FullPath() : "none"));
        if (!Refusing && CanPerformAction(1)) {
            use(1);
        }
    }
    void Move(const map::Path& a_path) override {
        record("Move " + SlotText(a_path.Start()) + ">" + SlotText(a_path.Target()));
        if (Refusing || m_selected == nullptr || m_selected->CurrentSlot() != a_path.Start() ||
            !CanPerformAction(a_path.MoveDistance()) || a_path.Target()->Occupied()) {
            return;
        }
        (void)m_selected->Move(a_path.Target());
        use(a_path.MoveDistance());
    }
    void MoveAll() override {}
    void LevelUpUnit() override {}
    void SkipAction() override {
        record("Skip");
        if (!Refusing && CanPerformAction(1)) {
            use(1);
        }
    }

private:
    void record(const std::string& a_command) {
        Trace.push_back(a_command);
        if (OnCommand) {
            OnCommand(a_command);
        }
        if (Limit != 0 && Trace.size() > Limit && !LimitBreached) {
            LimitBreached = true;
            for (const auto& entry : m_side->BuildUnits().Entries()) {
                (void)entry.second->PerformAction(entry.second->CurrentAction());
            }
        }
    }
    void use(std::int32_t a_points) {
        if (m_selected == nullptr || !m_selected->PerformAction(a_points)) {
            return;
        }
        for (const auto& entry : m_side->BuildUnits().Entries()) {
            if (entry.second->CurrentAction() > 0) {
                return;
            }
        }
        Deactivate();
    }

    unit::FactionPtr m_side;
    platform::Ref<map::NodeSlot> m_cursor;
    unit::ActorPtr m_selected;
    kel::basic::Signal m_completed{this};
    static inline int m_ending = 0;
};

}  // namespace inputtest
