/*
 * Runs a logged fight between two members and announces deaths from their change signals. The
 * behaviour collects the members and hands them to its carried controller object, which keeps them
 * weakly and connects to the first two. FightOneOnOne then lowers their "Health" by key, and
 * onPlayerDamage works back from a change's sender to the member to name. RefreshMembers has to
 * come first, since without members the fight returns at once.
 */
#include "selftest/mocks/MockKObjectController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/basic/IKELProxy.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::testing {

using Controller = MockKObjectController::KObjectMockKObjectController;
using structure::Key;

basic::MetaType Controller::Type() const {
    return basic::MetaType(structure::StaticKey<"KObjectMockKObjectController">());
}

void Controller::RefreshMembers(std::vector<std::weak_ptr<basic::IKELObject>> a_newMembers) {
    m_members = std::move(a_newMembers);
    registerFighter();
}

void Controller::registerFighter() {
    if (m_members.size() < 2) {
        return;
    }
    // Connects just the two members that fight, skipping one that has expired. Further members
    // stay in the list without a connection made here.
    for (std::size_t i = 0; i < 2; ++i) {
        if (const auto member = m_members[i].lock()) {
            member->Connect(this, k_health(),
                            basic::SlotDelegate(this, &Controller::onPlayerDamage));
        }
    }
}

void Controller::FightOneOnOne() {
    if (m_members.size() < 2) {
        return;
    }
    const auto first = m_members[0].lock();
    const auto second = m_members[1].lock();
    if (first == nullptr || second == nullptr) {
        return;
    }
    // A member without an int "Health" counts as 0, so the loop below is skipped and just "Round
    // END" is logged.
    const auto health = [](const basic::IKELObject& a_member) {
        const auto property = a_member.Property<int>(k_health());
        return property != nullptr ? property->Value() : 0;
    };
    int a = health(*first);
    int b = health(*second);
    const Key tag = Type().Type();
    platform::RandomSource& random = platform::Engine::Current().Random();
    // Both blows land before the condition is tested again, so both fighters can die in one round.
    // With 10 health the first fighter lasts at least three rounds, as two top hits of 4 leave 2.
    for (int round = 1; a > 0 && b > 0; ++round) {
        debug::Logger::Log(tag, "Round " + std::to_string(round));
        const int r1 = random.Range(0, 3);
        const int r2 = random.Range(0, 5);
        a -= r2;
        first->SetProperty<int>(k_health(), a);
        b -= r1;
        second->SetProperty<int>(k_health(), b);
        debug::Logger::Log(tag, "Round NEXT " + std::to_string(round));
    }
    debug::Logger::Log(tag, "Round END");
}

void Controller::onPlayerDamage(const basic::BasicSignalParameterPtr& a_param) {
    // The cast gives null for a null parameter as well as for another parameter type, so both end
    // in the exception.
    const auto* change = dynamic_cast<const basic::PropertyChangedSignalParam<int>*>(a_param.get());
    if (change == nullptr) {
        throw std::logic_error("onPlayerDamage takes only the change of an int property");
    }
    if (change->Value() > 0) {
        return;
    }
    // The sender is the object that owns the property, while a member may be a behaviour carrying
    // that object. Hence a member matches either by its own identity or, if it is a proxy, by that
    // of its KObject().
    const void* sender = basic::ObjectIdentity(change->Sender());
    for (const auto& weak : m_members) {
        const auto member = weak.lock();
        if (member == nullptr) {
            continue;
        }
        const auto* proxy = dynamic_cast<const basic::IKELProxy*>(member.get());
        const bool isSender =
            basic::ObjectIdentity(member.get()) == sender ||
            (proxy != nullptr && basic::ObjectIdentity(proxy->KObject().get()) == sender);
        if (isSender) {
            const auto name = member->Property<std::string>(k_name());
            debug::Logger::Log(
                Type().Type(),
                "Player " + (name != nullptr ? name->Value() : std::string()) + " died");
            // Stops at the first match, so a member listed twice is announced once per change.
            return;
        }
    }
}

MockKObjectController::MockKObjectController()
    : m_controller(basic::KObject::Make<KObjectMockKObjectController>()) {}

void MockKObjectController::RefreshMembers() {
    std::vector<std::weak_ptr<basic::IKELObject>> members;
    for (basic::KObjectBehavior* mock : Object().GetBehaviorsInChildren<basic::KObjectBehavior>()) {
        // The controller is a KObjectBehavior too, so the search can return it. As a fighter it
        // would count as 0 health, because its object adds no "Health", and the fight would end
        // before round one.
        if (mock != this) {
            members.push_back(mock->Shared());
        }
    }
    m_controller->RefreshMembers(std::move(members));
}

void MockKObjectController::FightOneOnOne() {
    m_controller->FightOneOnOne();
}

}  // namespace kel::testing
