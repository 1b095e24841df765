/*
 * Drives a pool with entries that count what is done to them, and judges it by entry addresses,
 * counters and queue lengths. An entry comes out through Retrieve, which calls the maker's
 * function when the id's queue has nothing to give, and goes back through ReturnToPool. The maker
 * owns the entries and the pool only hands out pointers to them, so the maker has to live as long
 * as they are in use.
 */
#include "core/structure/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/structure/GlobalPool.h"

using kel::basic::IncrementalIdPtr;
using kel::basic::MakeIncrementalId;
using kel::structure::GlobalPool;
using kel::structure::IPoolEntry;
using kel::structure::Pool;

namespace {

// A plain entry that records what the pool did to it.
class Entry : public IPoolEntry {
public:
    explicit Entry(std::string a_name) : name(std::move(a_name)) {}
    [[nodiscard]] const IncrementalIdPtr& PoolId() const override { return m_id; }
    void InitPoolEntry(IncrementalIdPtr a_id, Pool* a_pool) override {
        m_id = std::move(a_id);
        pool = a_pool;
        ++inits;
    }
    // Needs an earlier InitPoolEntry: until the pool has set itself here the pointer is null, so
    // an entry that was never handed out must not be returned.
    void ReturnToPool() override { pool->Return(this); }
    void Activate() override { ++activations; }
    void ResetIt() override { ++resets; }
    // A test ends an entry's life by resetting or replacing the shared pointer behind this handle.
    // The Entry itself stays in the maker, so its address can still be compared.
    [[nodiscard]] std::weak_ptr<const void> PoolLiveness() const override { return life; }

    std::string name;
    Pool* pool = nullptr;
    int inits = 0;
    int activations = 0;
    int resets = 0;
    std::shared_ptr<const void> life = std::make_shared<const char>('\0');

private:
    IncrementalIdPtr m_id;
};

// Makes entries on demand and keeps them.
struct Maker {
    // Held by pointer, so growth of the vector does not move an entry whose address a test or the
    // pool has.
    std::vector<std::unique_ptr<Entry>> made;
    Pool::CreateFunction Function() {
        // Captures the maker itself, so the function must not be called after the maker is gone.
        return [this] {
            made.push_back(std::make_unique<Entry>("made" + std::to_string(made.size())));
            return made.back().get();
        };
    }
};

}  // namespace

TEST(Pool, HandsOutInTheOrderOfReturn) {
    Pool pool;
    Maker maker;
    const IncrementalIdPtr id = MakeIncrementalId("Units");
    auto* first = static_cast<Entry*>(pool.Retrieve(id, maker.Function()));
    auto* second = static_cast<Entry*>(pool.Retrieve(id, maker.Function()));
    ASSERT_EQ(maker.made.size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->activations, 1);
    EXPECT_EQ(first->pool, &pool);

    // Returned in the opposite order to their making, so that a queue and a stack give different
    // answers: second must come out before first.
    second->ReturnToPool();
    first->ReturnToPool();
    EXPECT_EQ(second->resets, 1);
    // The id is made anew from the same name and must lead to the queue that was filled under the
    // other one.
    EXPECT_EQ(pool.Retrieve(MakeIncrementalId("Units"), maker.Function()), second);
    EXPECT_EQ(pool.Retrieve(id, maker.Function()), first);
    EXPECT_EQ(maker.made.size(), 2u) << "reused, not made";
    EXPECT_EQ(first->activations, 2);
    // Initialised once when made, but activated at each of its two retrievals.
    EXPECT_EQ(first->inits, 1);
}

TEST(Pool, ReturningTwiceQueuesOnceAndResetsOnce) {
    Pool pool;
    Maker maker;
    const IncrementalIdPtr id = MakeIncrementalId("Units");
    auto* entry = static_cast<Entry*>(pool.Retrieve(id, maker.Function()));
    entry->ReturnToPool();
    entry->ReturnToPool();
    EXPECT_EQ(entry->resets, 1);
    EXPECT_EQ(pool.QueuedCount(id), 1u);
    EXPECT_EQ(pool.Retrieve(id, maker.Function()), entry);
    // A second place in the queue would give one entry to two users at the same time.
    EXPECT_NE(pool.Retrieve(id, maker.Function()), entry) << "handed out once only";
}

TEST(Pool, DeadEntriesAreDroppedAndReplaced) {
    Pool pool;
    Maker maker;
    const IncrementalIdPtr id = MakeIncrementalId("Units");
    auto* dead = static_cast<Entry*>(pool.Retrieve(id, maker.Function()));
    auto* alive = static_cast<Entry*>(pool.Retrieve(id, maker.Function()));
    dead->ReturnToPool();
    alive->ReturnToPool();
    dead->life.reset();  // e.g. its scene object went with its scene
    // Two were returned, but the dead one already no longer counts, before any Retrieve has run.
    EXPECT_EQ(pool.QueuedCount(id), 1u);
    EXPECT_EQ(pool.Retrieve(id, maker.Function()), alive);
    auto* fresh = pool.Retrieve(id, maker.Function());
    EXPECT_NE(fresh, dead);
    EXPECT_EQ(maker.made.size(), 3u);
}

TEST(Pool, IdsKeepSeparateQueuesAndNoneIsIgnored) {
    Pool& pool = GlobalPool::Instance();
    EXPECT_EQ(&pool, &GlobalPool::Instance());
    Maker maker;
    auto* unit = pool.Retrieve(MakeIncrementalId("Units"), maker.Function());
    unit->ReturnToPool();
    pool.Return(nullptr);
    EXPECT_NE(pool.Retrieve(MakeIncrementalId("Effects"), maker.Function()), unit);
    // Also takes the unit out of the shared pool again, which outlives this test's maker and its
    // entries.
    EXPECT_EQ(pool.Retrieve(MakeIncrementalId("Units"), maker.Function()), unit);
    // The queue is empty by now, so the function is called, and its null comes back as the result.
    EXPECT_EQ(pool.Retrieve(MakeIncrementalId("Units"), [] { return nullptr; }), nullptr);
}

TEST(Pool, AnEntryAtADeadEntrysAddressIsQueuedOnceBehindTheOthers) {
    Pool pool;
    Maker maker;
    const IncrementalIdPtr id = MakeIncrementalId("Units");
    std::vector<Entry*> entries;
    for (int i = 0; i < 3; ++i) {
        entries.push_back(static_cast<Entry*>(pool.Retrieve(id, maker.Function())));
    }
    for (Entry* entry : entries) {
        entry->ReturnToPool();
    }
    // The first entry dies while queued and a new one takes its place in memory.
    Entry* reborn = entries[0];
    // The handle from the old life expires while the address stays the same, just as if a new
    // entry had been allocated there.
    reborn->life = std::make_shared<const char>('\0');
    reborn->ReturnToPool();
    reborn->ReturnToPool();
    // The queue goes from 0, 1, 2 to 1, 2, 0: the stale place is given up, the new entry joins at
    // the end, and its second return adds nothing. Matching by address alone would have taken the
    // new entry for one already queued.
    EXPECT_EQ(pool.QueuedCount(id), 3u);
    EXPECT_EQ(reborn->resets, 2) << "reset once as the dead entry, once as the new one";

    EXPECT_EQ(pool.Retrieve(id, maker.Function()), entries[1]);
    EXPECT_EQ(pool.Retrieve(id, maker.Function()), entries[2]);
    EXPECT_EQ(pool.Retrieve(id, maker.Function()), reborn);
    EXPECT_EQ(pool.QueuedCount(id), 0u);
    EXPECT_EQ(maker.made.size(), 3u);
}
