/*
 * Makes a component for an id and hands it to the view registered under that id, so that the two
 * end up bound. Create chains the virtual steps create and createBehavior, while CreateComponent
 * and CreateBehavior run one step each. The view table comes from Init, and before that
 * createBehavior finds no view. Failures are logged and come back as null or false.
 */
#include "core/mvc/engine/ComponentFactory.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "core/structure/Key.h"

namespace kel::mvc::engine {

using basic::IncrementalIdPtr;
using structure::Key;

namespace {

Key KeyOf(const IncrementalIdPtr& a_id) {
    // A null id gives a default key, so callers can format their messages without a check of their
    // own.
    return a_id != nullptr ? a_id->Id() : Key();
}

}  // namespace

ComponentFactory::ComponentFactory()
    : m_kObject(basic::KObject::Make<basic::KObjectBehavior::DefaultKObject>()) {}

void ComponentFactory::Init() {
    if (m_componentKBehaviorDB == nullptr) {
        // createDB is virtual, so it runs here and not in the constructor, where a derived
        // override would not be reached.
        m_componentKBehaviorDB = createDB();
    }
}

KComponentPtr ComponentFactory::Create(const RuntimeType& a_type, const IncrementalIdPtr& a_id) {
    if (const KComponentPtr component = create(a_type, a_id)) {
        if (KComponentKBehavior* view = createBehavior(a_id, component)) {
            return view->KComponent();
        }
    }
    // A failure of either step ends here, so a kind that create cannot make is logged twice: by
    // logCantCreate and then by this message.
    debug::Logger::Error(tag(),
                         Format("ComponentFactory cant create and composite type {0} of {1} id",
                                a_type.FullName(), KeyOf(a_id)));
    return nullptr;
}

KComponentPtr ComponentFactory::CreateComponent(const RuntimeType& a_type,
                                                const IncrementalIdPtr& a_id) {
    return create(a_type, a_id);
}

bool ComponentFactory::CreateBehavior(const IncrementalIdPtr& a_id,
                                      const KComponentPtr& a_component) {
    return createBehavior(a_id, a_component) != nullptr;
}

std::shared_ptr<IComponentKBehaviorDB> ComponentFactory::createDB() {
    // The finder searches while it is constructed, so views added after Init are missed, unless
    // the table was empty and Find fills it again.
    return basic::KObject::Make<ComponentKBehaviorFinder>(&Object());
}

KComponentPtr ComponentFactory::create(const RuntimeType& a_type, const IncrementalIdPtr& a_id) {
    if (a_id != nullptr && a_type == RuntimeType::Of<mvc::KComponent>()) {
        return basic::KObject::Make<mvc::KComponent>(a_id->Id());
    }
    logCantCreate(a_type, a_id);
    return nullptr;
}

void ComponentFactory::logCantCreate(const RuntimeType& a_type,
                                     const IncrementalIdPtr& a_id) const {
    debug::Logger::Error(tag(), Format("ComponentFactory cant create type {0} of {1} id",
                                       a_type.FullName(), KeyOf(a_id)));
}

KComponentKBehavior* ComponentFactory::createBehavior(const IncrementalIdPtr& a_id,
                                                      const KComponentPtr& a_component) {
    KComponentKBehavior* view = nullptr;
    if (a_component != nullptr && m_componentKBehaviorDB != nullptr) {
        view = m_componentKBehaviorDB->Find(a_id);
    }
    // A view can only have been found when a component was given, so the message below may read
    // the component's id without a check.
    if (view != nullptr && view->KComponent() != nullptr) {
        debug::Logger::Error(
            tag(),
            Format("ComponentFactory cant create Behavior of {0} id; found Behavior is not empty",
                   a_component->Id()));
        return nullptr;
    }
    if (view == nullptr) {
        debug::Logger::Error(tag(),
                             Format("ComponentFactory cant create Behavior of {0} id; null objects",
                                    a_component != nullptr ? a_component->Id() : Key()));
        return nullptr;
    }
    // SetComponent returns nothing, so success is read back from the view: after a refusal it
    // holds null, which differs from the component given.
    view->SetComponent(a_component);
    // A view that cannot show this kind of component refused it (and said why).
    return view->KComponent() == a_component ? view : nullptr;
}

std::string ComponentFactory::tag() const {
    return Type().ObjectName().FullPath();
}

}  // namespace kel::mvc::engine
