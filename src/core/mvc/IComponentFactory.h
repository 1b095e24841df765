#pragma once
// IComponentFactory: makes model components by id, alone or bound to the engine-side view
// that waits for that id. The requested kind is a type: Create<Button>(id) makes a
// Button, or nothing when the factory cannot make that kind.

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"

namespace kel::mvc {

class IComponentFactory {
public:
    virtual ~IComponentFactory() = default;

    // Prepares the factory (its view table); later calls do nothing.
    virtual void Init() = 0;

    // A new component of kind T with the id's key, bound to the view of that id; none, with
    // errors, when the component or the binding could not be made.
    template <class T>
    std::shared_ptr<T> Create(const basic::IncrementalIdPtr& a_id) {
        return std::dynamic_pointer_cast<T>(Create(RuntimeType::Of<T>(), a_id));
    }
    // A new component of kind T with the id's key, bound to no view; none, with an error,
    // when the factory cannot make T.
    template <class T>
    std::shared_ptr<T> CreateComponent(const basic::IncrementalIdPtr& a_id) {
        return std::dynamic_pointer_cast<T>(CreateComponent(RuntimeType::Of<T>(), a_id));
    }

    // Create<T> for the run-time kind: the component, which is of that kind or derived.
    virtual KComponentPtr Create(const RuntimeType& a_type,
                                 const basic::IncrementalIdPtr& a_id) = 0;
    // CreateComponent<T> for the run-time kind.
    virtual KComponentPtr CreateComponent(const RuntimeType& a_type,
                                          const basic::IncrementalIdPtr& a_id) = 0;
    // Binds the component to the view of the id; false, with an error, when there is no
    // component, no such view, or the view is bound already.
    virtual bool CreateBehavior(const basic::IncrementalIdPtr& a_id,
                                const KComponentPtr& a_component) = 0;

protected:
    IComponentFactory() = default;
    IComponentFactory(const IComponentFactory&) = default;
    IComponentFactory& operator=(const IComponentFactory&) = default;
};

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::IComponentFactory, "KEL.Lib.Mvc.IComponentFactory")
