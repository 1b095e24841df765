/*
 * Turns the active faction's unit types and the stored configurations into the tab model and card
 * models that a subclass loads into its card browser. createModel asks activeFactionUnitTypes for
 * the tabs, then scans the whole configuration store once per type and fills that tab's card
 * model. The configuration store and unit loader members have to be set before createModel runs:
 * without the store the tabs come out empty, without the loader the cards carry no unit.
 */
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "battlefield/game/unit/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/controls/TabControl.h"

namespace vandrel::crafting {

using kel::basic::KObject;
using kel::game::configuration::UnitConfigurationPtr;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using kel::structure::KeyHasher;
using kel::structure::StaticKey;
using kel::ui::UIItemListModel;
using kel::ui::UIItemListModelPtr;
using ui::control::UnitCardControl;
using ui::control::UnitCardControlPtr;

// The ability frame has to exist before the crafting window that takes it, so m_abilityListFrame
// must stay declared ahead of m_craftingWindow.
AbstractUnitConfigurationOverview::AbstractUnitConfigurationOverview(Key a_id)
    : Frame(std::move(a_id)),
      m_abilityListFrame(
          KObject::Make<capability::DetailAbilityListFrame>(StaticKey<"DetailAbilityListFrame">())),
      m_craftingWindow(KObject::Make<crafting::CraftingWindow>(StaticKey<"CraftingWindow">(),
                                                               m_abilityListFrame)) {}

std::vector<Key> AbstractUnitConfigurationOverview::activeFactionUnitTypes() const {
    const ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    // Without a transfer store the faction is the empty key, which still goes through the lookup
    // below.
    const Key faction = store != nullptr
                            ? store->RetrieveConfig<Key>(kel::game::unit::Keys::Faction().Faction)
                            : Key();
    const auto& types = unit::Keys::UnitTypes::FactionUnits(faction);
    return {types.begin(), types.end()};
}

void AbstractUnitConfigurationOverview::createModel() {
    const std::vector<Key> types = activeFactionUnitTypes();
    m_tabModel = KObject::Make<UIItemListModel>();
    m_unitConfigModel.clear();
    // Cards made so far in this call, by configuration id, so that a second match reuses the card
    // and its loaded unit.
    std::unordered_map<Key, UnitCardControlPtr, KeyHasher> cardOf;
    for (const Key& type : types) {
        const Key typeName = type.NamespaceLess();
        auto tab = KObject::Make<kel::ui::controls::TabControl>(type);
        tab->Label()->SetText(
            kel::translation::Translator::DefaultTranslation(typeName, StaticKey<"Unit">()));
        (void)m_tabModel->Append(tab);
        auto model = KObject::Make<UIItemListModel>();
        // Counts matches, not store positions, so the columns have no gaps: if the first and third
        // stored configurations match, they get columns 0 and 1.
        int column = 0;
        if (m_unitConfigurationDB != nullptr) {
            for (const auto& [id, configuration] : m_unitConfigurationDB->UnitConfigurations()) {
                // Configurations name their type without a namespace, hence the comparison with
                // typeName and not with type.
                if (configuration == nullptr || configuration->UnitTypeId() != typeName) {
                    continue;
                }
                if (const auto found = cardOf.find(configuration->ConfigId());
                    found != cardOf.end()) {
                    (void)model->Insert(kel::mvc::MakeTableId(column), found->second);
                } else {
                    cardOf.emplace(configuration->ConfigId(),
                                   createAndInsertUnitConfigurationCard(configuration, model,
                                                                        column));
                }
                ++column;
            }
        }
        m_unitConfigModel.emplace_back(tab, model);
    }
}

UnitCardControlPtr AbstractUnitConfigurationOverview::createAndInsertUnitConfigurationCard(
    const UnitConfigurationPtr& a_configuration, const UIItemListModelPtr& a_model, int a_index) {
    auto card =
        KObject::Make<UnitCardControl>(a_configuration->ConfigId(), a_configuration->UnitTableId());
    m_cards.push_back(card);
    // The card is loaded with a null unit when no loader is set.
    card->Load(m_unitLoader != nullptr ? m_unitLoader->Template(a_configuration, Key()) : nullptr);
    const kel::mvc::TableIdPtr at = kel::mvc::MakeTableId(static_cast<std::int32_t>(a_index));
    (void)a_model->Insert(at, card);
    return card;
}

}  // namespace vandrel::crafting
