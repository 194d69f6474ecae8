#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Makes the component the scene's one `instance`, or removes it when another already holds the place. True when it
/// holds the place.
template <class T>
bool ClaimSingleton(Ref<T>& instance, T& self)
{
    if (instance && instance.Get() != &self) {
        Destroy(Ref<Component>(&self));
        return false;
    }
    instance = self;
    return true;
}

}  // namespace Quorvath
