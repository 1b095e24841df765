/*
 * Checks that configurations, each a name with a type key, are stored under row ids the table
 * gives out. Insert returns the id, Read wraps it in a key, and Write and Delete take that key.
 */
#include "data/db/generic/ConfigurationDB.h"

#include <gtest/gtest.h>

#include "data/db/generic/TableFixture.h"

using kel::db::generic::ConfigurationDB;
using kel::structure::Key;

namespace {

class ConfigurationDBTest : public datatest::TableTest {
protected:
    ConfigurationDB m_configs{m_db, Key("Config"), Key("ConfigId"), Key("Name"), Key("TypeKey")};
};

}  // namespace

TEST_F(ConfigurationDBTest, InsertedConfigurationReadsBackUnderItsRowId) {
    const std::int64_t id = m_configs.Insert("Assault", Key("x"));
    const std::int64_t next = m_configs.Insert("Guard", Key("y"));
    EXPECT_GT(next, id);
    const auto read = m_configs.Read();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Key().Hash(), std::uint32_t(id));
    // The row stores no path for its id, so the key gets one made of "Auto" and the path of the
    // type, x.
    EXPECT_EQ(read[0].Key().FullPath(), "Auto.x");
    EXPECT_EQ(read[0].Name(), "Assault");
    EXPECT_EQ(read[0].Type(), Key("x"));
    EXPECT_EQ(read[1].Name(), "Guard");
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(ConfigurationDBTest, WriteReplacesUnderTheKeysIdAndDeleteRemovesIt) {
    const std::int64_t id = m_configs.Insert("Assault", Key("x"));
    // Insert gives back just the number, so the key that Write and Delete need is taken from Read.
    const Key key = m_configs.Read().front().Key();
    m_configs.Write(key, "Siege", Key("z"));
    auto read = m_configs.Read();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name(), "Siege");
    EXPECT_EQ(read[0].Type(), Key("z"));
    EXPECT_EQ(read[0].Key().Hash(), std::uint32_t(id));
    m_configs.Delete(key);
    EXPECT_TRUE(m_configs.Read().empty());
    EXPECT_EQ(m_db->OpenCount(), 0u);
}
