#pragma once
// MockKObjectController: a manual check of change signals, used by no suite. It lets
// the first two object-carrying behaviours below it fight: each round takes a random 0 to 4 off the
// first one's "Health" and 0 to 2 off the second one's, logging "Round <n>",
// "Round NEXT <n>" and, at the end, "Round END"; the fighter whose "Health" change
// reaches 0 or less is announced as "Player <Name> died". The log tag is the
// controller object's type key, "KObjectMockKObjectController".

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IKELObject.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::testing {

class MockKObjectController : public basic::KObjectBehavior {
public:
    class KObjectMockKObjectController : public basic::KObject {
    public:
        // "Health" and "Name".
        static const structure::Key& k_health() { return structure::StaticKey<"Health">(); }
        static const structure::Key& k_name() { return structure::StaticKey<"Name">(); }

        // Takes the fighters (members 0 and 1 fight) and registers for their health changes.
        void RefreshMembers(std::vector<std::weak_ptr<basic::IKELObject>> a_newMembers);
        // Fights until one of members 0 and 1 has no health left; nothing with fewer than two.
        void FightOneOnOne();
        [[nodiscard]] basic::MetaType Type() const override;

    private:
        void registerFighter();
        // Announces the death of the fighter whose health change reached 0 or less; throws
        // std::logic_error for anything but the change of an int property.
        void onPlayerDamage(const basic::BasicSignalParameterPtr& a_param);

        std::vector<std::weak_ptr<basic::IKELObject>> m_members;
    };

    MockKObjectController();

    // The carried controller object.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override {
        return m_controller;
    }
    // Takes every object-carrying behaviour on this object and its active descendants (depth first,
    // this one left out) as the fighters.
    void RefreshMembers();
    void FightOneOnOne();

private:
    const std::shared_ptr<KObjectMockKObjectController> m_controller;
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::MockKObjectController::KObjectMockKObjectController,
              "KEL.Lib.Testing.MockKObjectController.KObjectMockKObjectController")
