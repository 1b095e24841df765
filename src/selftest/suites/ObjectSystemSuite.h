#pragma once
// TestKObjectSystemTest: how KObject delivers signals and keeps its connection records
// on live scene objects: delivery inside SetProperty, Disconnect, teardown from either
// side, behaviours standing for their carried objects, one publisher with many
// subscribers, one subscriber with many publishers, and chains in which a slot changes
// the next object. Its fixture is a MockKObjectBehavior and a MockKObjectBehavior_Player
// below it; their values carry over from one function to the next, so the functions
// work relative to the current "Health". Its last function checks nothing: it leaves
// three connections for an inspector to show after the run.

#include "core/basic/KObjectBehavior.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/mocks/MockKObjectBehavior.h"

namespace kel::testing {

class TestKObjectSystemTest : public SystemTest {
public:
    void Init() override;
    // Finds the two scene mocks below the suite (depth first).
    void Prepare() override;
    // Ends every connection to and from the scene mocks that are there.
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    [[nodiscard]] basic::KObjectBehavior& mock() const;
    [[nodiscard]] basic::KObjectBehavior& mockPlayer() const;
    [[nodiscard]] int health() const;

    void testKObjectSignals(TestResult& a_result);
    void testKObjectDisconnect(TestResult& a_result);
    void testKObjectSenderDisconnect(TestResult& a_result);
    void testKObjectProxyDisconnect(TestResult& a_result);
    void testKOBjectMultipleConnectionsToOnePublisher(TestResult& a_result);
    void testKOBjectMultipleConnectionsToOnePublisherWithDisconnection(TestResult& a_result);
    void testKOBjectMultipleConnectionsToOnePublisherWithDisconnectAll(TestResult& a_result);
    void testKObjectOneSubscriberToMultiplePubsliher(TestResult& a_result);
    void testKObjectOneSubscriberToMultiplePubsliherWithDisconnectOne(TestResult& a_result);
    void testKObjectOneSubscriberToMultiplePubsliherWithDisconnectAll(TestResult& a_result);
    void testKObjectMultipleSubscriberToMultiplePubsliher(TestResult& a_result);
    void testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectOne(TestResult& a_result);
    void testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectAll(TestResult& a_result);
    void testKObjectChainConnection(TestResult& a_result);
    void testKObjectChainConnectionWithDisconnectOne(TestResult& a_result);
    void testKObjectChainConnectionWithDisconnectAll(TestResult& a_result);
    void testKObjectSubscriberPublisherShowOnInspector(TestResult& a_result);

    platform::Ref<MockKObjectBehavior> m_mock;
    platform::Ref<MockKObjectBehavior_Player> m_mock_player;
};

}  // namespace kel::testing
