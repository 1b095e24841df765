#pragma once
// Fixture databases for the data tests: files in the test's data folder, built with the
// sqlite3 library directly (not through the layer under test).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/basic/Property.h"
#include "data/db/PropertyList.h"
#include "support/QueryInt.h"
#include "support/TestEnvironment.h"

namespace datatest {

// The path of a file in the test's data folder.
inline std::string DataPath(const std::string& a_name) {
    return (testsupport::DataFolder() / a_name).string();
}

// Runs the script on the file (created when missing); fails the test on an error.
inline void RunSql(const std::string& a_path, const std::string& a_script) {
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, a_script.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// The single integer that a query gives (or -1 when it gives no row).
inline std::int64_t QueryInt(const std::string& a_path, const std::string& a_query) {
    return testsupport::QueryInt(a_path, a_query);
}

template <class T>
std::shared_ptr<kel::basic::Property<T>> Prop(const char* a_key, T a_value) {
    return std::make_shared<kel::basic::Property<T>>(kel::structure::Key(a_key),
                                                     std::move(a_value));
}

// The value of the row's property at the position, as a T (fails when it is another type).
template <class T>
T ValueAt(const kel::db::PropertyList& a_row, std::size_t a_index) {
    const auto typed = std::dynamic_pointer_cast<kel::basic::Property<T>>(a_row.at(a_index));
    if (typed == nullptr) {
        ADD_FAILURE() << "property " << a_index << " has another type";
        return T();
    }
    return typed->Value();
}

}  // namespace datatest
