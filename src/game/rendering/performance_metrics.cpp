/*
 * Shows a title and four profiler timings on the screen, and refreshes them at a fixed period.
 * OnCreate builds the lines together with a cache of ready texts for each, OnEnable starts the
 * recorders and OnDisable disposes of them. OnLateFrame then reads each recorder and passes its
 * value to Show, which picks a cached text by index and formats a new one when the cache has none.
 * The metrics have to exist before OnEnable, since it starts recorders just for those already in
 * the list.
 */
#include "game/rendering/performance_metrics.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quorvath {
namespace {

constexpr Vec2 LineSize{400, 25};
constexpr int FontSize = 28;
constexpr float UnderlineThickness = 2;
constexpr int Decimals = 2;

// The timings are cached in hundredths of a millisecond, up to 90 ms.
constexpr int CachedTimings = 9000;
// This and TimingsPerMillisecond are reciprocals and have to change together: the one spaces the
// cached texts, the other turns a timing into an index among them.
constexpr float TimingInterval = 0.01f;
constexpr float TimingsPerMillisecond = 100;

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = 1'000'000;

}  // namespace

REFLECT_ENUM(PerformanceMetrics::NumericType, IntegerType, FloatType, IntegerWithSkip);
REFLECT(PerformanceMetrics::PerformanceMetric,
        FIELDS(go, textComponent, cachedStrings, secondaryCachedStrings, profilerRecorder, category, prefix, suffix,
               multiplier, type, statName));
REFLECT(PerformanceMetrics, FIELDS(updateFrequency, textPrefab, metrics, parentTransform, nextUpdate),
        OPERATIONS(CreateNew, CreateStringArrayWithIntegers, CreateStringArrayWithSkip, CreateStringArrayWithInterval,
                   CreateTitle, CreateTextPrefab));

void PerformanceMetrics::OnCreate()
{
    if (const Ref<Canvas> canvas = Owner().Get<Canvas>())
        canvas->SetEnabled(true);
    // Has to be set before the first line is added, because AddLine puts its copies under it.
    parentTransform = Owner().Child(0);
    // Adding the title also fills in textPrefab if none was assigned, so there is an object to
    // test at the end of this method. The template must last until all the lines have been copied
    // from it.
    CreateTitle("CPU Statistics:", false);
    for (const std::string_view marker : {ProfilerMarkers::Physics, ProfilerMarkers::FrameScripts,
                                          ProfilerMarkers::LateFrameScripts, ProfilerMarkers::PhysicsScripts})
        metrics.push_back(CreateNew(NumericType::FloatType, ProfilerCategory::Internal, std::string(marker),
                                    CachedTimings, fmt::format("{}: ", marker), " ms", 0, TimingInterval,
                                    TimingsPerMillisecond, 1, false, 0, ""));
    // A template from content is shared, and needed again when the scene is next loaded.
    if (!textPrefab->IsTemplate())
        Destroy(textPrefab);
}

void PerformanceMetrics::OnEnable()
{
    for (PerformanceMetric& metric : metrics)
        metric.profilerRecorder = ProfilerRecorder::StartNew(metric.category, metric.statName);
}

void PerformanceMetrics::OnDisable()
{
    for (PerformanceMetric& metric : metrics)
        metric.profilerRecorder.Dispose();
}

void PerformanceMetrics::OnLateFrame()
{
    if (Time::Now() <= nextUpdate)
        return;
    // Counts on from the last deadline rather than from the current time, so a late frame does not
    // shift the later updates. After a long gap, updates come on successive frames until the
    // deadline has caught up.
    nextUpdate += updateFrequency;
    for (PerformanceMetric& metric : metrics) {
        ProfilerRecorder& recorder = metric.profilerRecorder;
        // A recorder that is invalid or has stopped is replaced here, so a line recovers without
        // the component being enabled again.
        if (!recorder.IsValid() || !recorder.isRunning)
            recorder = ProfilerRecorder::StartNew(metric.category, metric.statName);
        metric.Show(recorder.CurrentValue());
    }
}

void PerformanceMetrics::PerformanceMetric::Show(std::int64_t value) const
{
    // Returns whether the cache had the entry, so that a caller can go on to its next choice.
    const auto showCached = [this](const Texts& cache, std::int64_t index) {
        if (HasIndex(cache, index))
            textComponent->SetText(At(cache, index));
        return HasIndex(cache, index);
    };
    if (type == NumericType::FloatType) {
        const double milliseconds = static_cast<double>(value) / Million;
        // For example, 1,234,567 ns is 1.234567 ms, which times 100 rounds to index 123, the text
        // for 1.23 ms. With 9000 entries the last index is 8999, so 90 ms and more are formatted
        // afresh.
        if (!showCached(cachedStrings, RoundToInt(milliseconds * multiplier)))
            textComponent->SetText(fmt::format("{}{:.{}f}{}", prefix, milliseconds, Decimals, suffix));
        return;
    }
    // A skipping integer tries whole millions first, rounded down, and then thousands, rounded up:
    // 2,500,000 looks for entry 2 of the secondary cache, and 1,200 for entry 2 of the main one.
    // If neither has the entry, the plain value is shown.
    const bool isCached = type == NumericType::IntegerType
                              ? showCached(cachedStrings, value)
                              : (value >= Million && showCached(secondaryCachedStrings, value / Million)) ||
                                    showCached(cachedStrings, CeilToInt(static_cast<double>(value) / Thousand));
    if (!isCached)
        textComponent->SetText(fmt::format("{}{}{}", prefix, value, suffix));
}

// Adds a line to the screen at once, but leaves the recorder unstarted. The start value and
// interval matter just to FloatType, and the skip count and secondary array just to
// IntegerWithSkip.
PerformanceMetrics::PerformanceMetric PerformanceMetrics::CreateNew(
    NumericType type, ProfilerCategory category, const std::string& profileMarkerName, int arrayLength,
    const std::string& prefix, const std::string& suffix, float startVa, float floatInterval, float multiplier,
    int skipCount, bool createSecondaryArray, int secondaryArraylength, const std::string& secondaryprefix)
{
    const Ref<Text> line = AddLine();
    PerformanceMetric metric{.go = line->Owner(),
                             .textComponent = line,
                             .category = category,
                             .prefix = prefix,
                             .suffix = suffix,
                             .multiplier = multiplier,
                             .type = type,
                             .statName = profileMarkerName};
    switch (type) {
    case NumericType::IntegerType:
        metric.cachedStrings = CreateStringArrayWithIntegers(0, arrayLength, prefix, suffix);
        break;
    case NumericType::FloatType:
        metric.cachedStrings =
            CreateStringArrayWithInterval(startVa, floatInterval, arrayLength, prefix, suffix, Decimals);
        break;
    case NumericType::IntegerWithSkip:
        metric.cachedStrings = CreateStringArrayWithSkip(0, arrayLength, prefix, suffix, skipCount, false);
        if (createSecondaryArray)
            metric.secondaryCachedStrings =
                CreateStringArrayWithSkip(0, secondaryArraylength, prefix, secondaryprefix, skipCount, false);
        break;
    }
    // With rising values that are not negative, the last text is the longest, so reserving its
    // length lets the line take any cached text without growing.
    if (!metric.cachedStrings.empty())
        line->text.reserve(metric.cachedStrings.back().size());
    return metric;
}

PerformanceMetrics::Texts PerformanceMetrics::CreateStringArrayWithIntegers(int startIndex, int endIndex,
                                                                            const std::string& prefix,
                                                                            const std::string& suffix)
{
    // The callee stops short of its end, so one is added to include it: 0 to 3 gives the four
    // texts 0, 1, 2 and 3.
    return CreateStringArrayWithSkip(startIndex, endIndex + 1, prefix, suffix, 1, false);
}

PerformanceMetrics::Texts PerformanceMetrics::CreateStringArrayWithSkip(int startIndex, int endIndex,
                                                                        const std::string& prefix,
                                                                        const std::string& suffix, int count,
                                                                        bool skipFirst)
{
    Texts texts;
    // The 64-bit index keeps the product with count from overflowing an int. Indices 0 to 3 with a
    // count of 5 give 0, 5 and 10, or 5, 10 and 15 with skipFirst.
    for (std::int64_t index = startIndex; index < endIndex; ++index)
        texts.push_back(fmt::format("{}{}{}", prefix, (skipFirst ? index + 1 : index) * count, suffix));
    return texts;
}

PerformanceMetrics::Texts PerformanceMetrics::CreateStringArrayWithInterval(float startVal, float step, int endIndex,
                                                                            const std::string& preFix,
                                                                            const std::string& suffix, int decimalCount)
{
    Texts texts;
    float value = startVal;
    for (int index = 0; index < endIndex; ++index) {
        // A negative precision would make the formatter throw, so it is raised to zero. A start of
        // 0, a step of 0.01 and two decimals give 0.00, 0.01, 0.02 and so on.
        texts.push_back(fmt::format("{}{:.{}f}{}", preFix, value, std::max(decimalCount, 0), suffix));
        value += step;
    }
    return texts;
}

void PerformanceMetrics::CreateTitle(const std::string& text, bool createEmpty)
{
    if (createEmpty)
        AddLine()->SetText("");
    const Ref<Text> title = AddLine();
    title->SetText(text);
    title->bold = true;

    // Made after the text and the bold face are set, because its width is measured from the
    // finished title.
    const Ref<Object> underline = Object::Create("Underline", title->Owner());
    underline->Add<RectTransform>([&](RectTransform& rect) {
        rect.anchor = Anchor::BottomLeft;
        rect.size = {title->PreferredSize(LineSize.x).x, UnderlineThickness};
    });
    underline->Add<Image>([&](Image& rule) {
        rule.color = title->color;
        rule.blocksPointer = false;
    });
}

Ref<Object> PerformanceMetrics::CreateTextPrefab(Vec2 rectWidthHeight, Color textColor, int fontsize)
{
    const Ref<Object> line = Object::Create("textprefab");
    line->Add<RectTransform>()->size = rectWidthHeight;
    line->Add<Text>([&](Text& text) {
        text.size = static_cast<float>(fontsize);
        text.color = textColor;
        text.wrap = false;
    });
    return line;
}

Ref<Text> PerformanceMetrics::AddLine()
{
    // A missing template, or one without a Text, is replaced by a plain one, which is kept so that
    // later lines are copied from it too.
    if (!textPrefab || !textPrefab->Get<Text>())
        textPrefab = CreateTextPrefab(LineSize, Colors::White, FontSize);
    return Instantiate(textPrefab, parentTransform)->Get<Text>();
}

}  // namespace Quorvath
