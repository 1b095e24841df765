#pragma once
// The suites of the engine-side resource manager views: two unit suites that add editor
// records to a new view and bind a manager (templates and property sets), and system suites
// that read the records of a view set up in their scene (fonts, pictures, templates, property
// sets).

#include <cstddef>
#include <memory>
#include <string>

#include "core/structure/Key.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"
#include "data/resource/engine/FontResourceManagerKBehavior.h"
#include "data/resource/engine/ImageResourceManagerKBehavior.h"
#include "data/resource/engine/PropertyResourceManagerKBehavior.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

// The one test of the two unit suites, over a view V of a manager M filled from records R.
// The engine destroys objects, not single behaviours, so each function's view sits on a
// child of the suite's own object, which CleanupTest destroys at once.
template <class V, class M, class R>
class ResourceManagerKBehaviorUnitSuite : public UnitTest {
public:
    void Prepare() override {}
    void Cleanup() override {}
    // A new view and a new manager of the suite's kind.
    void PrepareTest() override;
    // Drops the manager and destroys the view at once.
    void CleanupTest() override;

protected:
    struct Texts {
        std::string initDescription;
        std::string addDescription;
        std::string removeDescription;
        const char* firstKey;
        const char* secondKey;
        std::string addMessage;
        std::string removeMessage;
    };
    ResourceManagerKBehaviorUnitSuite(Texts a_texts, structure::Key a_category);

    void registerTests();
    // A record of the suite's kind for the id in the suite's category.
    [[nodiscard]] virtual std::shared_ptr<R> createSerialized(const structure::Key& a_id) = 0;

    void testInitComponent(TestResult& a_result);
    void testAdd(TestResult& a_result);
    void testRemove(TestResult& a_result);

    V* m_resourceManagerKBehavior = nullptr;
    std::shared_ptr<M> m_resourceManager;
    const structure::Key k_resourceManager{"ResourceManager"};
    const structure::Key m_categoryKey;

private:
    Texts m_texts;
    platform::SceneObject* m_viewObject = nullptr;
};

class TestTemplateResourceManagerKBehaviorUnitTest
    : public ResourceManagerKBehaviorUnitSuite<resource::engine::TemplateResourceManagerKBehavior,
                                               resource::TemplateResourceManager,
                                               resource::engine::TemplateResourceSerialized> {
public:
    TestTemplateResourceManagerKBehaviorUnitTest();
    void Init() override;

private:
    std::shared_ptr<resource::engine::TemplateResourceSerialized> createSerialized(
        const structure::Key& a_id) override;

    const structure::Key k_category{"Category"};
    std::shared_ptr<platform::Template> m_ownTemplate;
};

class TestPropertyResourceManagerKBehaviorUnitTest
    : public ResourceManagerKBehaviorUnitSuite<resource::engine::PropertyResourceManagerKBehavior,
                                               resource::PropertyResourceManager,
                                               resource::engine::PropertyResourceSerialized> {
public:
    TestPropertyResourceManagerKBehaviorUnitTest();
    void Init() override;

private:
    std::shared_ptr<resource::engine::PropertyResourceSerialized> createSerialized(
        const structure::Key& a_id) override;

    const structure::Key k_cateogory{"Category"};
};

// The system suites: Prepare takes the view of the suite's kind from the suite's own object.
template <class V>
class ResourceManagerKBehaviorSystemSuite : public SystemTest {
public:
    // Takes the view of the suite's kind from the suite's own object.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

protected:
    ResourceManagerKBehaviorSystemSuite() = default;
    // The view's record at the index; aborts the function when there is no view, no list or
    // no such record.
    [[nodiscard]] const typename V::RecordPtr& record(std::size_t a_index) const;

    V* m_resourceManagerKBehavior = nullptr;
};

class TestFontResourceManagerKBehaviorSystemTest
    : public ResourceManagerKBehaviorSystemSuite<resource::engine::FontResourceManagerKBehavior> {
public:
    void Init() override;

private:
    void testSerializedTemplate(TestResult& a_result);
};

class TestImageResourceManagerKBehaviorSystemTest
    : public ResourceManagerKBehaviorSystemSuite<resource::engine::ImageResourceManagerKBehavior> {
public:
    void Init() override;

private:
    void testSerializedTemplate(TestResult& a_result);
};

// A template carries a builder, not a scene object: the text widget of a template's own
// object is read from a copy made below the suite's object and destroyed at once.
class TestTemplateResourceManagerKBehaviorSystemTest
    : public ResourceManagerKBehaviorSystemSuite<
          resource::engine::TemplateResourceManagerKBehavior> {
public:
    void Init() override;

private:
    void testSerializedTemplate(TestResult& a_result);
};

class TestPropertyResourceManagerKBehaviorSystemTest
    : public ResourceManagerKBehaviorSystemSuite<
          resource::engine::PropertyResourceManagerKBehavior> {
public:
    void Init() override;

private:
    void testSerializedProperty(TestResult& a_result);
};

}  // namespace kel::testing
