#pragma once
// StatString: a text stat that concatenates: it reads its own text followed by every
// sub-stat's text, with the ConcatenationSpacer (empty by default) put in front of a
// sub-stat's text whenever the text built so far is not empty. Without a sub-stat table
// it reads its own text.

#include <memory>
#include <string>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"
#include "core/stats/Stat.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

class StatString : public Stat<std::string> {
public:
    StatString(structure::Key a_id, std::string a_value, basic::ISignalPublisher* a_owner = nullptr)
        : Stat<std::string>(std::move(a_id), std::move(a_value), a_owner) {}

    // The type key "StatString".
    static const structure::Key& k_StatString() { return structure::StaticKey<"StatString">(); }

    // A new description with the type key "StatString".
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_StatString()); }
    // The own text followed by the sub-stats' texts, spaced.
    [[nodiscard]] std::string Value() const override;

    // The text put between two parts.
    [[nodiscard]] const std::string& ConcatenationSpacer() const noexcept { return m_spacer; }
    // Sets the text put between two parts.
    void SetConcatenationSpacer(std::string a_spacer) { m_spacer = std::move(a_spacer); }

private:
    std::string m_spacer;
};

using StatStringPtr = std::shared_ptr<StatString>;

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::StatString, "KEL.Lib.Stats.StatString")
