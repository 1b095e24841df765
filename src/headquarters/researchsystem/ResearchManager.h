#pragma once
// ResearchManager: a faction's research tree joined with what the player has completed. The
// tree (research, types, links, stats, pictures) comes from the research database, the
// completed set from "ResearchCompleted" of the user base database. Two list models follow the
// tree: AvailableResearches (not completed, every predecessor completed) and
// CompletedResearches. A research enters its list once all of its resources are gathered (the
// available list waits for its two pictures, which load asynchronously); only research the
// factory makes (types "Enable.Research" and "Enable.UnitSet") appear.
//
// Make it with KObject::Make<ResearchManager>(userBase, research database, factory); the
// factory must outlive it and be initialised.

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/mvc/ListModel.h"
#include "core/mvc/ModelFilter.h"
#include "core/mvc/ModelMapper.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/linksystem/DoubleLinkKeyDB.h"
#include "data/linksystem/DoubleLinkTree.h"
#include "data/progresssystem/CompletedDB.h"
#include "data/resource/DynamicResourceManager.h"
#include "data/resource/ResourceLinks.h"
#include "headquarters/researchsystem/Research.h"
#include "headquarters/researchsystem/engine/ResearchFactory.h"
#include "platform/engine/Ref.h"

namespace vandrel::researchsystem {

class ResearchManager : public kel::basic::KObject {
public:
    using ResearchModel = kel::mvc::ListModel<ResearchPtr>;

    // Reads the links, the completed set and the research entries and starts gathering the
    // resources of the available and the completed research. An error of SQLite (a missing
    // table) is logged and raised.
    ResearchManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_userBase,
                    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_researchDB,
                    engine::ResearchFactory* a_factory);

    // A new description with the type key "ResearchManager".
    [[nodiscard]] kel::basic::MetaType Type() const override;

    [[nodiscard]] const std::shared_ptr<ResearchModel>& AvailableResearches() const noexcept {
        return m_available;
    }
    [[nodiscard]] const std::shared_ptr<ResearchModel>& CompletedResearches() const noexcept {
        return m_completed;
    }
    // True when the research is completed.
    [[nodiscard]] bool IsCompleted(const kel::structure::Key& a_id) const;
    // The ids available now, in the tree's order.
    [[nodiscard]] const std::vector<kel::structure::Key>& AvailableIds() const noexcept {
        return m_tree->Available();
    }

    // The research key of the tree equal to the id (stored ids, of completions and of
    // progresses, come back without their names); the id itself when the tree has none.
    [[nodiscard]] kel::structure::Key Named(const kel::structure::Key& a_id) const;

    // Records the research as completed (one row, never a second) and updates both lists:
    // it leaves the available list, enters the completed list, and successors whose
    // predecessors are now all completed become available. An error of SQLite raises before
    // anything in memory changed.
    void CompleteResearch(const kel::structure::Key& a_id);

private:
    using Tree = kel::linksystem::DoubleLinkTree<kel::structure::Key,
                                                 kel::linksystem::DoubleLinkKeyDB::LinkMap>;
    using LinksModel = kel::mvc::IKELModel<kel::mvc::TableIdPtr, kel::resource::ResourceLinksPtr>;
    using Mapper = kel::mvc::ModelMapper<kel::mvc::TableIdPtr, kel::resource::ResourceLinksPtr,
                                         ResearchPtr>;
    using Filter = kel::mvc::ModelFilter<kel::mvc::TableIdPtr, ResearchPtr>;

    [[nodiscard]] static std::shared_ptr<LinksModel> followed(
        const kel::resource::DynamicResourceManagerPtr& a_manager);
    [[nodiscard]] ResearchPtr createResearch(const kel::resource::ResourceLinksPtr& a_links) const;
    void updateResources();

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_userBase;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_research;
    platform::Ref<engine::ResearchFactory> m_factory;
    std::shared_ptr<kel::linksystem::DoubleLinkKeyDB> m_links;
    kel::progresssystem::CompletedDB m_completedDB;
    std::shared_ptr<std::unordered_set<kel::structure::Key>> m_completedSet;
    std::unique_ptr<Tree> m_tree;
    std::shared_ptr<kel::db::generic::EntryDB> m_entries;
    std::shared_ptr<kel::db::generic::StatDB> m_stats;
    kel::resource::DynamicResourceManagerPtr m_availableResources;
    kel::resource::DynamicResourceManagerPtr m_completedResources;
    std::shared_ptr<ResearchModel> m_availableAll = kel::basic::KObject::Make<ResearchModel>();
    std::shared_ptr<ResearchModel> m_completedAll = kel::basic::KObject::Make<ResearchModel>();
    std::shared_ptr<ResearchModel> m_available = kel::basic::KObject::Make<ResearchModel>();
    std::shared_ptr<ResearchModel> m_completed = kel::basic::KObject::Make<ResearchModel>();
    std::shared_ptr<Mapper> m_availableMapper;
    std::shared_ptr<Mapper> m_completedMapper;
    std::shared_ptr<Filter> m_availableFilter;
    std::shared_ptr<Filter> m_completedFilter;
};

using ResearchManagerPtr = std::shared_ptr<ResearchManager>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchManager,
              "KEL.Game.Vandrel.ResearchSystem.ResearchManager")
