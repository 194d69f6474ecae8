#pragma once

#include "platform/scene/probe.h"
#include "support/test_scene.h"

namespace Quorvath {

class ProbeScene : public TestScene {
public:
    ProbeScene() { Probe::RegisterTypes(); }

    /// A started probe on an object of that name, with the diary cleared.
    template <class T = Probe>
    Ref<T> Started(std::string_view name)
    {
        const Ref<T> probe = Object::Create(name)->Add<T>();
        RunFrames(1);
        Probe::TakeDiary();
        return probe;
    }

    /// What the next frames write.
    std::string DiaryOfFrames(int count)
    {
        Probe::TakeDiary();
        RunFrames(count);
        return Probe::TakeDiary();
    }
};

}  // namespace Quorvath
