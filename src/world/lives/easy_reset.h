#pragma once

#include "platform/scene/component.h"
#include "save/connector.h"

namespace Quorvath {

/// Shows a list of objects again.
class vEasyReset : public Component {
public:
    static inline Ref<vEasyReset> instance;

    std::vector<Ref<Object>> resetObjs;
    bool locked = false;

    void OnStart() override;

    /// `pos` counts from 0, unlike the registries' slots.
    void Reset_Obj(int pos);
    void ResetAll();
};

/// Lets a scene or a template reset objects without a reference to their list.
class vEasyReset_Con : public Component {
public:
    void Reset_Obj(int pos) { Forward(vEasyReset::instance, &vEasyReset::Reset_Obj, pos); }
    void ResetAll() { Forward(vEasyReset::instance, &vEasyReset::ResetAll); }
};

}  // namespace Quorvath
