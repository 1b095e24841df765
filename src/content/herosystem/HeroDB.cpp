/*
 * Turns each entry of the hero model into a hero through the factory, once, in the constructor.
 * Without a model the list stays empty.
 */
#include "content/herosystem/HeroDB.h"

#include "data/resource/LoadId.h"

namespace vandrel::herosystem {

HeroDB::HeroDB(std::shared_ptr<const kel::resource::ResourceLinksListModel> a_heroModel,
               kel::mvc::IComponentFactory& a_heroFactory)
    : m_heroModel(std::move(a_heroModel)) {
    if (m_heroModel == nullptr) {
        return;
    }
    for (const kel::resource::ResourceLinksPtr& links : m_heroModel->Values()) {
        if (links == nullptr) {
            continue;
        }
        // The load id carries the entry's category and its links. Testing the result keeps null
        // out of the list.
        if (HeroPtr hero = a_heroFactory.CreateComponent<Hero>(
                std::make_shared<const kel::resource::LoadId>(links->Category(), links))) {
            m_heroes.push_back(std::move(hero));
        }
    }
}

}  // namespace vandrel::herosystem
