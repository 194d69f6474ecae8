/*
 * Writes reflected records to JSON text and reads them back, checking the exact layout, the values
 * that survive the trip and the texts that are refused. The two records nest through an optional,
 * and their default values differ from zero so that a default can be told from a zeroed field.
 */
#include "platform/reflect/json.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/reflect/reflect.h"

namespace Quorvath {

struct JsonInner {
    int lives = -1;
    std::vector<Vec2> points;
};

struct JsonOuter {
    std::string name = "new";
    float size = 8;
    std::optional<JsonInner> inner;
};

REFLECT(JsonInner, FIELDS(lives, points));
REFLECT(JsonOuter, FIELDS(name, size, inner));

namespace {

TEST(Json, WritesFieldsInOrderAndAnAbsentRecordAsZeros)
{
    EXPECT_EQ(Reflect::ToJson(JsonOuter()), R"({
    "name": "new",
    "size": 8.0,
    "inner": {
        "lives": 0,
        "points": []
    }
})");
}

TEST(Json, ReadsBackWhateverWasInMemory)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    // The last three bytes are not valid UTF-8 and come back as one replacement character each.
    // NAN has no JSON form and comes back as 0.
    const JsonOuter written{"\"\\\n\x01 ж😀 \xff\xed\xa0", NAN, JsonInner{3, {{0.1f, Largest}}}};
    JsonOuter read;
    ASSERT_TRUE(Reflect::FromJson(Reflect::ToJson(written), read));

    EXPECT_EQ(read.name, "\"\\\n\x01 ж😀 \ufffd\ufffd\ufffd");
    EXPECT_EQ(read.size, 0);
    EXPECT_EQ(read.inner->points, written.inner->points);
}

TEST(Json, KeepsConstructorValuesAndPassesOverUnknownKeys)
{
    // The old name must give way to the constructor's "new", because the text has no such key.
    JsonOuter read{"old"};
    ASSERT_TRUE(Reflect::FromJson(R"({"other": [{"name": 1}, null], "inner": {}, "size": 2})", read));
    EXPECT_EQ(read.name, "new");
    EXPECT_EQ(read.size, 2);
    EXPECT_EQ(read.inner->lives, -1);
}

TEST(Json, RefusesAnUnsoundTextAndAppliesNothingOfIt)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the characters after the embedded \0. 1e39 fits a double but not a
    // float, and 2147483648 is one more than an int holds.
    for (const std::string_view text : {""sv, "[]"sv, "3"sv, "null"sv, "{} x"sv, "{}\0x"sv, R"({"name": "a")"sv,
                                        R"({"name": 1})"sv, R"({"name": "a", "size": 1e39})"sv, R"({"size": 1e999})"sv,
                                        R"({"inner": []})"sv, R"({"inner": {"lives": 2147483648}})"sv,
                                        R"({"inner": {"lives": 1.5}})"sv, R"({"inner": {"points": [3]}})"sv}) {
        JsonOuter read{"old"};
        EXPECT_FALSE(Reflect::FromJson(text, read)) << text;
        EXPECT_EQ(read.name, "old");
    }
}

}  // namespace
}  // namespace Quorvath
