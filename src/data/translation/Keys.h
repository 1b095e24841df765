/*
 * Groups the keys of the translation data by role and gives access to one shared table per role.
 * The texts are more than labels: they reach the database as column and table names, so they must
 * match it.
 */
#pragma once
// The translation key tables: Lib.Translation.Keys.Database, .Query, .Namespace and
// .Language.

#include "core/structure/Key.h"

namespace kel::translation {

struct Keys {
    // Hash, Name and Text must equal the column aliases in TranslationDB's read statement, as rows
    // are searched by these keys.
    struct DatabaseKeys {
        structure::Key Key{"Key"};
        structure::Key Hash{"Hash"};
        structure::Key Name{"Name"};
        structure::Key LanguageTable{"LanguageTable"};
        structure::Key Namespace{"Namespace"};
        structure::Key Text{"Text"};
    };
    struct QueryKeys {
        structure::Key Create{"Create"};
        structure::Key Insert{"Insert"};
        structure::Key Delete{"Delete"};
    };
    struct NamespaceKeys {
        structure::Key Unit{"Unit"};
        structure::Key Equipment{"Equipment"};
        structure::Key Ability{"Ability"};
    };
    // A language key names both its table and its prepared statement; English is also the fallback
    // of Translator.
    struct LanguageKeys {
        structure::Key English{"English"};
        structure::Key German{"German"};
    };

    static const DatabaseKeys& Database();
    static const QueryKeys& Query();
    static const NamespaceKeys& Namespace();
    static const LanguageKeys& Language();
};

}  // namespace kel::translation
