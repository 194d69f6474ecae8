#pragma once

#include <functional>
#include <optional>

#include "platform/core/static.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Noisy {
public:
    virtual ~Noisy() = default;
    virtual std::string Noise() const = 0;
};

/// Writes every call it gets into a diary that all probes share, and has a field of every kind.
class Probe : public Component, public Noisy {
public:
    enum class Mood { Calm, Angry = 4 };

    struct Row {
        int number = 7;
        Ref<Object> object;
    };

    /// Returns what was written since the last time, as "Object.Call" entries.
    static std::string TakeDiary();
    static void RegisterTypes();

    int count = 0;
    float auto_ = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Color tint;
    LayerMask mask;
    Ref<Object> object;
    Ref<Noisy> noisy;
    Ref<Asset> asset;
    std::vector<Row> rows;
    std::optional<Row> spare;
    Callbacks<int> onCount;

    /// Runs after the named call has been written down.
    std::function<void(std::string_view)> react;

    std::string Noise() const override { return Owner().Name(); }
    void Note(std::string_view what);
    void Tick() { Note("Tick"); }
    void Take(int number) { Note(fmt::format("Int{}", number)); }
    void Take(const std::string& word) { Note("Text" + word); }
    void Point(Ref<Object> target) { Note("At" + target->Name()); }
    void Pass(int number) const { onCount.Fire(number); }
    Routine NoteAfter(Wait wait, std::string what);

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

/// A probe that goes first and also notes the passes of each frame.
class BusyProbe : public Probe {
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
};

}  // namespace Quorvath
