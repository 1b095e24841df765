#pragma once
// The suites of the connection machinery: the Connection record, the publishing and the
// subscribing bookkeeper, the SignalPublisherProxy and the plain Signal. The two
// bookkeeper suites log an exception under their own tag, then let it fail the function.

#include <memory>

#include "core/basic/Connection.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestSignalConnection : public Test {
public:
    void Init() override;
    // Takes the shared do-nothing slot.
    void Prepare() override;
    // New bookkeepers, the key "a_key" and a connection of them.
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testConnection(TestResult& a_result);
    void testOperatorEquals(TestResult& a_result);
    void testOperatorNotEquals(TestResult& a_result);
    void testIsEmpty(TestResult& a_result);
    void testEquals(TestResult& a_result);

    std::unique_ptr<basic::SignalPublishingBookkeeper> m_publisher;
    std::unique_ptr<basic::SignalSubscribingBookkeeper> m_subscriber;
    structure::Key m_signal;
    basic::SlotDelegate m_slot;
    basic::Connection m_connection;
};

class TestSignalPublishingBookKeeper : public Test {
public:
    void Init() override;
    void Prepare() override {}
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override;

private:
    void testConnect(TestResult& a_result);
    void testDisconnect(TestResult& a_result);
    void testDisconnectEstablishedConnections(TestResult& a_result);

    structure::Key m_key_temp;
    std::unique_ptr<basic::SignalPublishingBookkeeper> m_signalPublisherBookkeeper;
};

class TestSignalSubscribingBookkeeper : public Test {
public:
    void Init() override;
    void Prepare() override;
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override;

private:
    void testConnectedTo(TestResult& a_result);
    void testDisconnectedFrom(TestResult& a_result);
    void testDisconnectEstablishedConnections(TestResult& a_result);

    structure::Key m_key_temp;
    std::unique_ptr<basic::SignalSubscribingBookkeeper> m_signalSubscriberBookkeeper;
};

class TestSignalPublisherProxyUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testSignalSendingReceiving(TestResult& a_result);
    void testSignalDisconnectingSubscriber(TestResult& a_result);
    void testSignalDisconnectingPublisher(TestResult& a_result);
    void testSignalDisconnectingPublisherAndReconnecting(TestResult& a_result);
};

class TestSignalUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testSignalSendingReceiving(TestResult& a_result);
};

}  // namespace kel::testing
