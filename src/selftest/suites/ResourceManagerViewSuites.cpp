/*
 * Checks that resource manager views keep the records added to them, accept a manager and convert
 * records into matching resources. In the unit suites, PrepareTest makes a new view and manager,
 * and the shared template functions add records from the subclass's createSerialized, bind the
 * manager and check the view's list. The system suites build no view; Prepare looks one up on the
 * suite's object and record() hands out its entries. Their functions call Convert on those records
 * and compare the result with the record's fields or with fixed values the scene must supply.
 */
#include "selftest/suites/ResourceManagerViewSuites.h"

#include <cstdint>
#include <utility>

#include "core/basic/KObject.h"
#include "data/resource/FontResource.h"
#include "data/resource/ImageResource.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/TestAbort.h"

namespace kel::testing {

using basic::KObject;
using structure::Key;

// --- the unit suites ----------------------------------------------------------------------

template <class V, class M, class R>
ResourceManagerKBehaviorUnitSuite<V, M, R>::ResourceManagerKBehaviorUnitSuite(
    Texts a_texts, structure::Key a_category)
    : m_categoryKey(std::move(a_category)), m_texts(std::move(a_texts)) {}

// Each lambda captures this, so the suite object must stay alive and in place for as long as the
// registered functions can run. The descriptions come from m_texts, which lets the template and
// property suites report under their own names.
template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::registerTests() {
    addTest([this](TestResult& a_result) { testInitComponent(a_result); }, m_texts.initDescription);
    addTest([this](TestResult& a_result) { testAdd(a_result); }, m_texts.addDescription);
    addTest([this](TestResult& a_result) { testRemove(a_result); }, m_texts.removeDescription);
}

// The manager is not bound here: testInitComponent needs a view without one, and the other
// functions add their records first. m_viewObject is kept as the handle for destroying the view
// later.
template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::PrepareTest() {
    m_viewObject = GetEngine().CreateObject("ResourceManagerKBehavior", &Object());
    m_resourceManagerKBehavior = m_viewObject->AddBehavior<V>();
    m_resourceManager = KObject::Make<M>(k_resourceManager);
}

// Clears the view pointer before its object goes, so it never points to a destroyed view. The null
// check covers a PrepareTest that made no object, and the reset keeps a second call from
// destroying it twice.
template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::CleanupTest() {
    m_resourceManager = nullptr;
    m_resourceManagerKBehavior = nullptr;
    if (m_viewObject != nullptr) {
        GetEngine().DestroyImmediate(m_viewObject);
        m_viewObject = nullptr;
    }
}

template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::testInitComponent(TestResult& a_result) {
    V& view = Checked(m_resourceManagerKBehavior, "The resource manager view");
    view.SetComponent(m_resourceManager);  // warns: the view holds no records
    // An absent list is expected here, which is not the same as a present list of length 0; the
    // latter would fail this check.
    a_result.Verify(!view.Resources().has_value(),
                    "ResourceManagerKBehavior Resources should be null, because no resources "
                    "were added");
    a_result.Verify(view.ResourceManager() != nullptr &&
                        view.ResourceManager()->Equals(m_resourceManager.get()),
                    " Set ResourceManager didnt work ");
    const auto first = createSerialized(Key(m_texts.firstKey));
    view.Add(first);
    view.SetComponent(m_resourceManager);  // refused: the view keeps its first manager
    const auto& records = view.Resources();
    a_result.Verify(records.has_value() && records->size() == 1, m_texts.addMessage);
    // Compares with the very record that was added, so an equal-looking copy in the list would not
    // pass.
    a_result.Verify(records.has_value() && !records->empty() && records->front() == first,
                    m_texts.addMessage);
}

// Adds before SetComponent, the reverse of testInitComponent, so both records are in the view when
// the manager arrives. The two keys differ, and the expected count is 1 + 1 = 2.
template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::testAdd(TestResult& a_result) {
    V& view = Checked(m_resourceManagerKBehavior, "The resource manager view");
    view.Add(createSerialized(Key(m_texts.firstKey)));
    view.Add(createSerialized(Key(m_texts.secondKey)));
    view.SetComponent(m_resourceManager);
    const auto& records = view.Resources();
    a_result.Verify(records.has_value() && records->size() == 2, m_texts.addMessage);
}

// Keeps the second record in a variable so that Remove is given the same one as Add. Two added
// less one removed leaves 1, and the manager is bound after the removal.
template <class V, class M, class R>
void ResourceManagerKBehaviorUnitSuite<V, M, R>::testRemove(TestResult& a_result) {
    V& view = Checked(m_resourceManagerKBehavior, "The resource manager view");
    const auto second = createSerialized(Key(m_texts.secondKey));
    view.Add(createSerialized(Key(m_texts.firstKey)));
    view.Add(second);
    view.Remove(second);
    view.SetComponent(m_resourceManager);
    const auto& records = view.Resources();
    a_result.Verify(records.has_value() && records->size() == 1, m_texts.removeMessage);
}

// The member bodies of the suite template are in this file alone, so code elsewhere can link only
// against the instantiations listed here. A suite defined elsewhere over another view needs its
// own entry.
template class ResourceManagerKBehaviorUnitSuite<resource::engine::TemplateResourceManagerKBehavior,
                                                 resource::TemplateResourceManager,
                                                 resource::engine::TemplateResourceSerialized>;
template class ResourceManagerKBehaviorUnitSuite<resource::engine::PropertyResourceManagerKBehavior,
                                                 resource::PropertyResourceManager,
                                                 resource::engine::PropertyResourceSerialized>;

TestTemplateResourceManagerKBehaviorUnitTest::TestTemplateResourceManagerKBehaviorUnitTest()
    : ResourceManagerKBehaviorUnitSuite(
          {"Test Init Component", "Test adding template resource", "Test remove template resource",
           "templateResourceSerialized", "templateResourceSerialized2",
           "Add TemplateResource didnt work", "Remove TemplateResource didnt work"},
          Key("Category")) {}

void TestTemplateResourceManagerKBehaviorUnitTest::Init() {
    registerTests();
}

// The template is made on the first call and then kept, so records of later functions share it.
// The category comes from this class's k_category, not from the base's m_categoryKey; both hold
// "Category".
std::shared_ptr<resource::engine::TemplateResourceSerialized>
TestTemplateResourceManagerKBehaviorUnitTest::createSerialized(const Key& a_id) {
    if (m_ownTemplate == nullptr) {
        // The template stands for the suite's own scene object.
        m_ownTemplate = std::make_shared<platform::Template>(Object().Name(), nullptr);
    }
    auto record = std::make_shared<resource::engine::TemplateResourceSerialized>();
    record->ResourceId = {a_id, k_category};
    record->Object = m_ownTemplate;
    return record;
}

TestPropertyResourceManagerKBehaviorUnitTest::TestPropertyResourceManagerKBehaviorUnitTest()
    : ResourceManagerKBehaviorUnitSuite(
          {"Test Init Component", "Test adding Property resource", "Test remove Property resource",
           "propertyResource", "propertyResource2", "Add PropertyResource didnt work",
           "Remove PropertyResource didnt work"},
          Key("Category")) {}

void TestPropertyResourceManagerKBehaviorUnitTest::Init() {
    registerTests();
}

// Fills in the id only; the record's properties stay as constructed, since the shared functions
// look at which records the view holds and not at their contents.
std::shared_ptr<resource::engine::PropertyResourceSerialized>
TestPropertyResourceManagerKBehaviorUnitTest::createSerialized(const Key& a_id) {
    auto record = std::make_shared<resource::engine::PropertyResourceSerialized>();
    record->ResourceId = {a_id, k_cateogory};
    return record;
}

// --- the system suites --------------------------------------------------------------------

template <class V>
void ResourceManagerKBehaviorSystemSuite<V>::Prepare() {
    // A missing view is not reported here: the pointer becomes null and record() aborts the
    // function that asks for it.
    m_resourceManagerKBehavior = this->Object().template GetBehavior<V>();
}

// Returns a reference into the view's own list, so a caller must not add or remove records while
// using it.
template <class V>
const typename V::RecordPtr& ResourceManagerKBehaviorSystemSuite<V>::record(
    std::size_t a_index) const {
    const V& view = Checked(m_resourceManagerKBehavior, "The resource manager view");
    const auto& records = view.Resources();
    if (!records.has_value()) {
        // This call must not return, because the next statement dereferences the optional list.
        AbortMissing("The view's record list");
    }
    return CheckedAt(*records, a_index, "The view's records");
}

template class ResourceManagerKBehaviorSystemSuite<resource::engine::FontResourceManagerKBehavior>;
template class ResourceManagerKBehaviorSystemSuite<resource::engine::ImageResourceManagerKBehavior>;
template class ResourceManagerKBehaviorSystemSuite<
    resource::engine::TemplateResourceManagerKBehavior>;
template class ResourceManagerKBehaviorSystemSuite<
    resource::engine::PropertyResourceManagerKBehavior>;

void TestFontResourceManagerKBehaviorSystemTest::Init() {
    addTest(&TestFontResourceManagerKBehaviorSystemTest::testSerializedTemplate,
            "Test Serialized Template");
}

// Converts both records before the first comparison, so a missing second record ends the function
// before anything is compared. The dereference of record(i) in the loop relies on those two
// Checked calls.
void TestFontResourceManagerKBehaviorSystemTest::testSerializedTemplate(TestResult& a_result) {
    const auto first = Checked(record(0), "The first record").Convert();
    const auto second = Checked(record(1), "The second record").Convert();
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& asset = *record(i);
        const resource::FontResource& font = *(i == 0 ? first : second);
        a_result.Compare(font.Ascent(), asset.Ascent, "Serialized didnt work for Ascent");
        a_result.Compare(font.Dynamic(), asset.Dynamic, "Serialized didnt work for Dynamic");
        a_result.Compare(font.FontSize(), asset.FontSize, "Serialized didnt work for FontSize");
        a_result.Verify(font.Style() == asset.FontStyle, "Serialized didnt work for FontStyle");
        a_result.Compare(font.LineHeight(), asset.LineHeight,
                         "Serialized didnt work for LineHeight");
        a_result.Verify(font.Anchor() == asset.TextAnchor, "Serialized didnt work for TextAnchor");
    }
}

void TestImageResourceManagerKBehaviorSystemTest::Init() {
    addTest(&TestImageResourceManagerKBehaviorSystemTest::testSerializedTemplate,
            "Test Serialized Template");
}

void TestImageResourceManagerKBehaviorSystemTest::testSerializedTemplate(TestResult& a_result) {
    const auto first = Checked(record(0), "The first record").Convert();
    const auto second = Checked(record(1), "The second record").Convert();
    a_result.Verify(first->Object() == record(0)->Sprite, "Serialized didnt work");
    a_result.Verify(second->Object() == record(1)->Sprite, "Serialized didnt work");
}

void TestTemplateResourceManagerKBehaviorSystemTest::Init() {
    addTest(&TestTemplateResourceManagerKBehaviorSystemTest::testSerializedTemplate,
            "Test Serialized Template");
}

void TestTemplateResourceManagerKBehaviorSystemTest::testSerializedTemplate(TestResult& a_result) {
    const auto first = Checked(record(0), "The first record").Convert();
    const auto second = Checked(record(1), "The second record").Convert();
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& asset = *record(i);
        const resource::TemplateResource& converted = *(i == 0 ? first : second);
        a_result.Verify(converted.Object() == asset.Object, "Serialized didnt work");
        // Stays empty when there is no template or the copy has no text widget, so both cases fail
        // the comparison with "HELLO WORLD" below.
        std::string text;
        if (converted.Object() != nullptr) {
            platform::Engine& engine = Object().GetEngine();
            platform::SceneObject* copy = engine.Instantiate(converted.Object(), &Object());
            // The text goes into a local string before DestroyImmediate, because the widget
            // belongs to the copy and is destroyed with it.
            if (const auto* widget = copy->GetBehavior<platform::TextWidget>()) {
                text = widget->Text();
            }
            engine.DestroyImmediate(copy);
        }
        a_result.Compare(text, std::string("HELLO WORLD"), "Serialiazed dont work");
    }
}

void TestPropertyResourceManagerKBehaviorSystemTest::Init() {
    addTest(&TestPropertyResourceManagerKBehaviorSystemTest::testSerializedProperty,
            "Test Serialized Property");
}

// Expects the view's first record to hold Prop1 with the integer 1 and Prop2 with the string
// "Hello"; a change to the scene's record has to be matched here.
void TestPropertyResourceManagerKBehaviorSystemTest::testSerializedProperty(TestResult& a_result) {
    const auto converted = Checked(record(0), "The first record").Convert();
    const basic::PropertyCollection& properties = converted->Properties();
    const Key prop1("Prop1");
    const Key prop2("Prop2");
    a_result.Verify(properties.HasProperty(prop1), "Serialized didnt work for Prop1");
    a_result.Verify(properties.HasProperty(prop2), "Serialized didnt work for Prop2");
    // Naming the type makes both arguments an std::int32_t; in the next comparison it also turns
    // the literal "Hello" into a std::string.
    a_result.Compare<std::int32_t>(properties.Value<std::int32_t>(prop1), 1,
                                   "Serialized value didnt work for Prop1");
    a_result.Compare<std::string>(properties.Value<std::string>(prop2), "Hello",
                                  "Serialized value didnt work for Prop2");
}

}  // namespace kel::testing
