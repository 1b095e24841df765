/*
 * Builds a list of selectable cards from plain unit type keys. Each key is wrapped in a proxy that
 * carries its texts and picture, the proxy is loaded into a card, and the finished model goes to
 * the list control in one step.
 */
#include "content/unit/UnitTypeListFrame.h"

#include <cstdint>
#include <string>

#include "content/ui/control/UnitCardControls.h"
#include "content/unit/BuildCardPicture.h"
#include "content/unit/UnitTypeProxy.h"
#include "core/basic/KObject.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::unit {

using kel::basic::KObject;
using kel::structure::Key;

UnitTypeListFrame::UnitTypeListFrame(Key a_id,
                                     kel::resource::IResourceManagerPtr a_imageResourceManager)
    : CardListFrame(std::move(a_id)), m_imageResourceManager(std::move(a_imageResourceManager)) {}

void UnitTypeListFrame::Load(const std::vector<Key>& a_types) {
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    std::int32_t counter = 0;
    for (const Key& type : a_types) {
        auto proxy = KObject::Make<UnitTypeProxy>(type);
        // The proxy's links are new and empty, so the picture is missing only when there is no
        // manager or it has none for the type.
        AddBuildCardPicture(proxy->Resources().get(), m_imageResourceManager.get(), type);
        const kel::mvc::TableIdPtr modelId = kel::mvc::MakeTableId(counter);
        // The appended position keeps ids distinct when a type is listed twice: "Vuzu.Harpe" at
        // positions 0 and 2 gives "Vuzu.Harpe1" and "Vuzu.Harpe3".
        auto card = KObject::Make<ui::control::UnitTypeCardControl>(
            Key(type.FullPath() + std::to_string(counter + 1)), modelId);
        card->Load(proxy);
        connectCardClick(card);
        (void)model->Insert(modelId, card);
        ++counter;
    }
    ListControl()->SetAutoSelect(false);
    ListControl()->Load(model);
}

}  // namespace vandrel::unit
