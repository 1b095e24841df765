#pragma once
// ManualKeyHolder: a key holder whose key is made from two texts set in the editor, a key
// text and an optional namespace text. The key is made on the first read and made anew
// whenever the texts no longer give the kept key's full path.

#include <string>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"

namespace kel::structure {

class ManualKeyHolder : public KeyHolder {
public:
    ManualKeyHolder() = default;

    // The key named by the texts: ManualKeyString under the namespace ManualNamespace (none
    // when empty).
    [[nodiscard]] structure::Key Key() const override;

    // The editor's texts.
    [[nodiscard]] const std::string& Description() const noexcept { return m_description; }
    void SetDescription(std::string a_text) { m_description = std::move(a_text); }
    [[nodiscard]] const std::string& ManualKeyString() const noexcept { return m_manualKeyString; }
    void SetManualKeyString(std::string a_text) { m_manualKeyString = std::move(a_text); }
    [[nodiscard]] const std::string& ManualNamespace() const noexcept { return m_manualNamespace; }
    void SetManualNamespace(std::string a_text) { m_manualNamespace = std::move(a_text); }

protected:
    // Ignored: the key comes from the texts.
    void setKey(const structure::Key&) override {}

private:
    std::string m_description;
    std::string m_manualKeyString;
    std::string m_manualNamespace;
    mutable structure::Key m_key;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::ManualKeyHolder, "KEL.Lib.Structure.ManualKeyHolder")
