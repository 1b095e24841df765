/*
 * Turns the stored research tree and the player's completions into two live lists. Ids from the
 * tree and the completed set go to two resource managers; the links these gather are mapped to
 * research objects, and a filter passes on those that belong in the public list. Completing a
 * research changes the set, then the tree, then both lists, and each step relies on the one
 * before.
 */
#include "headquarters/researchsystem/ResearchManager.h"

#include <algorithm>

#include "data/resource/AssetResourceManager.h"
#include "data/resource/DoubleLinkKeyDBDynamicSource.h"
#include "data/resource/EntryDBDynamicSource.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/StatBasedAssetResourceCreatorDynamicSource.h"
#include "data/resource/StatDBDynamicSource.h"
#include "headquarters/researchsystem/Keys.h"
#include "platform/engine/AssetKinds.h"

namespace vandrel::researchsystem {

using kel::basic::KObject;
using kel::structure::Key;

// The initialisers below use m_userBase and m_research after the parameters have been moved from,
// so both databases must stay declared ahead of the members built on them.
ResearchManager::ResearchManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_userBase,
                                 std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_researchDB,
                                 engine::ResearchFactory* a_factory)
    : m_userBase(std::move(a_userBase)),
      m_research(std::move(a_researchDB)),
      m_factory(a_factory),
      m_links(std::make_shared<kel::linksystem::DoubleLinkKeyDB>(m_research, Key("ResearchKey"),
                                                                 Key("ResearchLink"))),
      m_completedDB(m_userBase, Key("ResearchCompleted"), Key("ResearchKey")),
      m_completedSet(std::make_shared<std::unordered_set<Key>>()),
      m_entries(std::make_shared<kel::db::generic::EntryDB>(
          m_research, Key("Research"), Key("ResearchKey"), Key("ResearchTypeKey"))),
      m_stats(std::make_shared<kel::db::generic::StatDB>(m_research, Key("Stat"))) {
    // The links come first: Named searches their keys in the loop below, and the tree is built
    // from them.
    m_links->Read();
    m_completedDB.Read();
    for (const Key& id : m_completedDB.Completed()) {
        // Stored ids are swapped for the tree's own keys, which carry names; an id the tree
        // doesn't know is kept as it is.
        m_completedSet->insert(Named(id));
    }
    // The tree gets the shared set itself, so a later insert followed by UpdateTree is enough to
    // bring it up to date.
    m_tree = std::make_unique<Tree>(Tree::Set(m_completedSet), m_links->Links());

    const auto& entry = kel::resource::Keys::Entry();
    const auto parameters = KObject::Make<kel::resource::PropertyResourceManager>(entry.Parameter);
    const auto stats = KObject::Make<kel::resource::PropertyResourceManager>(entry.Stat);
    const auto sprites = KObject::Make<kel::resource::AssetResourceManager<platform::Picture>>(
        Key("CraftingCardSprite", Key("Sprite")));
    const auto type = KObject::Make<kel::resource::EntryDBDynamicSource>(
        Keys::Type().ResearchType, m_entries, parameters);
    const auto link = KObject::Make<kel::resource::DoubleLinkKeyDBDynamicSource>(
        Keys::Research().ResearchLink, m_links, parameters);
    const auto stat = KObject::Make<kel::resource::StatDBDynamicSource>(m_stats, stats);
    using PictureSource = kel::resource::StatBasedAssetResourceCreatorDynamicSource<platform::Picture>;
    const auto card = KObject::Make<PictureSource>(Key("CraftingCardSprite"), m_stats, stats, sprites);
    const auto icon = KObject::Make<PictureSource>(Key("Icon"), m_stats, stats, sprites);
    m_availableResources =
        KObject::Make<kel::resource::DynamicResourceManager>(std::vector<kel::resource::DynamicResourceSourcePtr>{
            type, link, card, icon, stat});
    // No picture sources here, so completed research doesn't wait for a card or icon to load.
    m_completedResources =
        KObject::Make<kel::resource::DynamicResourceManager>(std::vector<kel::resource::DynamicResourceSourcePtr>{
            type, link, stat});

    const auto create = [this](const kel::resource::ResourceLinksPtr& a_links) {
        return createResearch(a_links);
    };
    // The mappers write every research made into the inner "All" models; the filters then decide
    // what reaches the models handed out.
    m_availableMapper = KObject::Make<Mapper>(followed(m_availableResources), m_availableAll, create);
    m_completedMapper = KObject::Make<Mapper>(followed(m_completedResources), m_completedAll, create);
    // The predicate asks the tree anew at each run, so its answer changes with UpdateTree. It also
    // drops the null that createResearch can return.
    m_availableFilter = KObject::Make<Filter>(m_availableAll, m_available, [this](const ResearchPtr& a_research) {
        const auto& available = m_tree->Available();
        return a_research != nullptr &&
               std::find(available.begin(), available.end(), a_research->Id()) != available.end();
    });
    m_completedFilter = KObject::Make<Filter>(m_completedAll, m_completed, [this](const ResearchPtr& a_research) {
        return a_research != nullptr && IsCompleted(a_research->Id());
    });
    // Has to come last, as it uses the tree, both managers and both filters.
    updateResources();
}

kel::basic::MetaType ResearchManager::Type() const {
    return kel::basic::MetaType(Key("ResearchManager"));
}

std::shared_ptr<ResearchManager::LinksModel> ResearchManager::followed(
    const kel::resource::DynamicResourceManagerPtr& a_manager) {
    // The mapper connects to the model, which changes only the model's books of connections.
    return std::const_pointer_cast<LinksModel>(a_manager->Model());
}

bool ResearchManager::IsCompleted(const Key& a_id) const {
    return m_completedSet->contains(a_id);
}

Key ResearchManager::Named(const Key& a_id) const {
    const auto& keys = m_links->Keys();
    const auto found = std::find(keys.begin(), keys.end(), a_id);
    return found != keys.end() ? *found : a_id;
}

void ResearchManager::CompleteResearch(const Key& a_id) {
    // The write goes first so that a failure leaves the set and tree as they were. The insert must
    // precede UpdateTree: if C needs A and B, and A is done, completing B frees C only once B is
    // in the set.
    m_completedDB.Write(a_id);
    m_completedSet->insert(Named(a_id));
    m_tree->UpdateTree();
    updateResources();
}

ResearchPtr ResearchManager::createResearch(const kel::resource::ResourceLinksPtr& a_links) const {
    // Null links or a missing factory give no research; the filters keep such an entry out of the
    // lists.
    if (a_links == nullptr || !m_factory) {
        return nullptr;
    }
    const auto id = std::make_shared<const kel::resource::LoadId>(a_links->Category(), a_links);
    return m_factory->CreateComponent<Research>(id);
}

void ResearchManager::updateResources() {
    // The inner models don't hold the tree or the completed set, so the filters are rerun by hand
    // after these change. That moves research already made; Load then requests the ids now due.
    m_availableFilter->Filter();
    (void)m_availableResources->Load(m_tree->Available());
    m_completedFilter->Filter();
    // The set is unordered, so the completed ids are requested in no particular order.
    const std::vector<Key> completed(m_completedSet->begin(), m_completedSet->end());
    (void)m_completedResources->Load(completed);
}

}  // namespace vandrel::researchsystem
