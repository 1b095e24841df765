/*
 * Holds the words from which statement names, column names and parameter names are built, grouped
 * in nested structs that are reached through static accessors. The database classes join an
 * operation word to a table key, both when they register a statement and when they run it, so both
 * sides must use the same member.
 */
#pragma once
// The generic table key tables: Generic.Keys.KeyDB, .Query, .Operation, .Resource, .Tables
// and .KeyDBEditor. Statements are registered under their table key joined with these
// operation words; columns and tables are named by these keys.

#include "core/structure/Key.h"

namespace kel::db::generic {

struct Keys {
    // These words match the Hash and Name columns and the @Hash and @Name parameters written out
    // in the SQL of KeysDB; changing one means changing the other.
    struct KeyDBKeys {
        structure::Key Name{"Name"};
        structure::Key Hash{"Hash"};
    };
    struct QueryKeys {
        structure::Key Table{"Table"};
        structure::Key Insert{"Insert"};
        structure::Key Delete{"Delete"};
        structure::Key Update{"Update"};
    };
    // The words must differ from one another: EntryDB registers Read and ReadAll under one prefix,
    // and equal words would give both statements the same name.
    struct OperationKeys {
        structure::Key Read{"Read"};
        structure::Key ReadSelective{"ReadSelective"};
        structure::Key ReadAll{"ReadAll"};
        structure::Key Write{"Write"};
        structure::Key Insert{"Insert"};
        structure::Key Delete{"Delete"};
        structure::Key DeleteAll{"DeleteAll"};
    };
    struct ResourceKeys {
        structure::Key Auto{"Auto"};
        structure::Key Hash{"Hash"};
        structure::Key Name{"Name"};
        structure::Key Value{"Value"};
        // Bound as @IdKey in the single-key reads of EntryDB and IdPairDB.
        structure::Key IdKey{"IdKey"};
        structure::Key TypeKey{"TypeKey"};
        structure::Key TagKey{"TagKey"};
        structure::Key StatKey{"StatKey"};
        structure::Key NamespaceKey{"NamespaceKey"};
    };
    struct TablesKeys {
        structure::Key Keys{"Key"};
        structure::Key StatKey{"StatKey"};
        structure::Key StatKeyNamespace{"StatKeyNamespace"};
        structure::Key IdKey{"IdKey"};
        structure::Key Tag{"Tag"};
        structure::Key TagKey{"TagKey"};
        structure::Key SlotKey{"SlotKey"};
    };
    struct KeyDBEditorKeys {
        structure::Key SelectedKeys{"SelectedKeys"};
    };

    static const KeyDBKeys& KeyDB();
    static const QueryKeys& Query();
    static const OperationKeys& Operation();
    static const ResourceKeys& Resource();
    static const TablesKeys& Tables();
    static const KeyDBEditorKeys& KeyDBEditor();
};

}  // namespace kel::db::generic
