#pragma once
// The suites of the resource system: the generic resource manager, the property resource
// and the editor records of single properties. Each registers plain test functions and has
// no hooks; every function builds its own objects.

#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestResourceManagerUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testInitResourceManager(TestResult& a_result);
    void testResource(TestResult& a_result);
};

class TestPropertyResourceUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testPropertyResource(TestResult& a_result);
};

class TestPropertySerializedUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testCreateProperty(TestResult& a_result);
    void testFloatProperty(TestResult& a_result);
    void testIntProperty(TestResult& a_result);
    void testStringProperty(TestResult& a_result);
};

}  // namespace kel::testing
