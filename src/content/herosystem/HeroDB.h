#pragma once
// HeroDB: every hero of the content, made once from the hero model by the hero factory (model
// objects only, no views), in model order. An entry the factory makes no hero of is left out.
// The list does not change afterwards.

#include <memory>
#include <vector>

#include "content/herosystem/Hero.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "data/resource/ResourceLinksListModel.h"

namespace vandrel::herosystem {

class HeroDB {
public:
    // Builds the heroes of the model's entries with the factory (used only here).
    HeroDB(std::shared_ptr<const kel::resource::ResourceLinksListModel> a_heroModel,
           kel::mvc::IComponentFactory& a_heroFactory);

    // The heroes, in model order.
    [[nodiscard]] const std::vector<HeroPtr>& Heroes() const noexcept { return m_heroes; }

private:
    std::vector<HeroPtr> m_heroes;
    std::shared_ptr<const kel::resource::ResourceLinksListModel> m_heroModel;
};

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroDB, "KEL.Game.Vandrel.HeroSystem.HeroDB")
