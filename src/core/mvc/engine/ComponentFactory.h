#pragma once
// ComponentFactory: an engine behaviour that makes components by id and binds each to the
// view waiting for that id in its view table (by default a finder over the factory's own
// scene object and its descendants). Run Init before Create or CreateBehavior. Derived
// factories make their own kinds (create) and supply other view tables (createDB). Its
// messages are tagged with its object name.

#include <memory>
#include <string>

#include "core/basic/IKELObject.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "core/mvc/engine/KComponentKBehavior.h"

namespace kel::mvc::engine {

class ComponentFactory : public basic::KObjectBehavior, public IComponentFactory {
public:
    ComponentFactory();

    // The carried DefaultKObject; never none.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }

    // Makes the view table (createDB) when there is none yet; later calls do nothing.
    void Init() override;

    using IComponentFactory::Create;
    using IComponentFactory::CreateComponent;
    // create, then createBehavior; the view's bound component, or none after the error
    // "ComponentFactory cant create and composite type {0} of {1} id".
    KComponentPtr Create(const RuntimeType& a_type, const basic::IncrementalIdPtr& a_id) override;
    // create only; no view is looked for.
    KComponentPtr CreateComponent(const RuntimeType& a_type,
                                  const basic::IncrementalIdPtr& a_id) override;
    // True when createBehavior bound a view.
    bool CreateBehavior(const basic::IncrementalIdPtr& a_id,
                        const KComponentPtr& a_component) override;

    // The view table; none before Init.
    [[nodiscard]] const std::shared_ptr<IComponentKBehaviorDB>& ComponentKBehaviorDB()
        const noexcept {
        return m_componentKBehaviorDB;
    }

protected:
    // The view table: a ComponentKBehaviorFinder over the factory's own scene object.
    [[nodiscard]] virtual std::shared_ptr<IComponentKBehaviorDB> createDB();
    // A new KComponent with the id's key when the kind is exactly KComponent; otherwise none,
    // with the error "ComponentFactory cant create type {0} of {1} id".
    [[nodiscard]] virtual KComponentPtr create(const RuntimeType& a_type,
                                               const basic::IncrementalIdPtr& a_id);
    // Binds the component to the unbound view of the id and gives the view; none, with an
    // error, when there is no component or view, the view is bound already, or it refused.
    virtual KComponentKBehavior* createBehavior(const basic::IncrementalIdPtr& a_id,
                                                const KComponentPtr& a_component);

    // Logs that the factory cannot make the kind: "ComponentFactory cant create type {0} of
    // {1} id".
    void logCantCreate(const RuntimeType& a_type, const basic::IncrementalIdPtr& a_id) const;
    // The tag of the factory's messages: its object name.
    [[nodiscard]] std::string tag() const;

private:
    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    std::shared_ptr<IComponentKBehaviorDB> m_componentKBehaviorDB;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::ComponentFactory, "KEL.Lib.Mvc.Engine.ComponentFactory")
