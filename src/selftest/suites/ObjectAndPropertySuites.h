#pragma once
// The suites of the basic object model: the signal argument, property handling and
// signal delivery of KObject, MetaType, Property<int>, PropertyChangedSignalParam<int>,
// SignalizingProperty<int> and IncrementalId. Each registers plain test functions
// and has no hooks; every function builds its own objects.

#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestBasicSignalParameter : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void testConstructor(TestResult& a_result);
};

class TestKObject : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void testProperty(TestResult& a_result);
    void testAddProperty(TestResult& a_result);
    void testRemoveProperty(TestResult& a_result);
    void testSetProperty(TestResult& a_result);
    void testHasProperty(TestResult& a_result);
    void testConnect(TestResult& a_result);
    void testDisconnect(TestResult& a_result);
};

class TestMetaType : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void TestConstructor(TestResult& a_result);
};

class TestProperty : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void testProperty(TestResult& a_result);
    void testType(TestResult& a_result);
    void testSetValue(TestResult& a_result);
    void testTrySetValue(TestResult& a_result);
    void testCopySerialized(TestResult& a_result);
};

class TestPropertyChangedSignalParam : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void testConstructor(TestResult& a_result);
};

class TestSignalizingProperty : public PlainSuite<Test> {
public:
    void Init() override;

private:
    void testConnect(TestResult& a_result);
    void testDisconnect(TestResult& a_result);
    void testDisconnectEstablishedConnections(TestResult& a_result);
    void testSetValue(TestResult& a_result);
    void testTrySetValue(TestResult& a_result);
};

class TestIncrementalIdUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testIncrementalId(TestResult& a_result);
};

}  // namespace kel::testing
