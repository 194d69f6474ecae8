#pragma once

#include "platform/render/profiler_recorder.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Text;

/// An overlay of the frame's timings. Its texts are built once, so that showing them allocates nothing.
class PerformanceMetrics : public Component {
public:
    using Texts = std::vector<std::string>;

    enum class NumericType { IntegerType, FloatType, IntegerWithSkip };

    /// One figure, and its line on the screen.
    struct PerformanceMetric {
        Ref<Object> go;
        Ref<Text> textComponent;
        Texts cachedStrings;
        /// For the millions of an `IntegerWithSkip`.
        Texts secondaryCachedStrings;
        ProfilerRecorder profilerRecorder;
        ProfilerCategory category = ProfilerCategory::Internal;
        std::string prefix;
        std::string suffix;
        /// From milliseconds to an index of `cachedStrings`.
        float multiplier = 10;
        NumericType type = NumericType::IntegerType;
        std::string statName;

        /// A `FloatType` takes nanoseconds.
        void Show(std::int64_t value) const;
    };

    float updateFrequency = 0.3f;
    /// Optional.
    Ref<Object> textPrefab;
    std::vector<PerformanceMetric> metrics;
    /// The first child, which takes the lines.
    Ref<Object> parentTransform;
    float nextUpdate = 0;

    PerformanceMetric CreateNew(NumericType type, ProfilerCategory category, const std::string& profileMarkerName,
                                int arrayLength, const std::string& prefix, const std::string& suffix, float startVa,
                                float floatInterval, float multiplier, int skipCount, bool createSecondaryArray,
                                int secondaryArraylength, const std::string& secondaryprefix);
    /// Both ends are included.
    static Texts CreateStringArrayWithIntegers(int startIndex, int endIndex, const std::string& prefix,
                                               const std::string& suffix);
    /// The multiples of `count`, short of the last index. `skipFirst` moves them all on by one.
    static Texts CreateStringArrayWithSkip(int startIndex, int endIndex, const std::string& prefix,
                                           const std::string& suffix, int count, bool skipFirst);
    static Texts CreateStringArrayWithInterval(float startVal, float step, int endIndex, const std::string& preFix,
                                               const std::string& suffix, int decimalCount);
    /// `createEmpty` puts an empty line before it.
    void CreateTitle(const std::string& text, bool createEmpty);
    static Ref<Object> CreateTextPrefab(Vec2 rectWidthHeight, Color textColor, int fontsize);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Ref<Text> AddLine();
};

}  // namespace Quorvath
