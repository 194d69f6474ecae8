/*
 * Checks what the note display writes for a note that several saved messages match. The menu
 * supplies the messages, the cap on the count and the number of good ratings needed, and the
 * display turns them into a count and a coloured verdict.
 */
#include "menus/messages/message_display.h"
#include "menus/messages/message_menu.h"
#include "platform/ui/text.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// Of the notes that match, the last one with ratings gives the count, and the last one of all the verdict.
TEST(NoteDisplay, ShowsTheCountAndTheVerdictOfTheLastMatches)
{
    // The count is the sum of both ratings, capped at maxRateCount: 60 and 50 make 110 and show as
    // 99. Good needs more good ratings than poor and at least posNeeded of them, so 3 against 1
    // stays blank when 5 are needed. A tie of 2 and 2 reads poor. In the last row the second note
    // has no ratings, so the count falls back to the 9 of the first.
    const struct {
        int ratePos, rateNeg, posNeeded;
        std::string_view count, verdict;
    } cases[] = {
        {3, 1, 3, "4", "Rated good"},    {3, 1, 5, "4", ""}, {2, 2, 0, "4", "Rated poor"},
        {60, 50, 0, "99", "Rated good"}, {0, 0, 0, "9", ""},
    };
    TestScene scene;
    scene.Load(R"(
- {name: Count, components: {Text: {}}}
- {name: Verdict, components: {Text: {}}}
- name: Notes
  components:
    MessageMenu: {maxRateCount: 99, showRateType: true}
    MessageDisplay:
      messageMenu: .
      rateCount: /Count
      rateType: /Verdict
      rateTypeText: /Verdict
      ratePosName: good
      rateNegName: poor
      ratePosColor: [0, 1, 0, 1]
      rateNegColor: [1, 0, 0, 1]
)");
    MessageMenu& menu = *scene.At<MessageMenu>("/Notes");
    MessageDisplay& display = *scene.At<MessageDisplay>("/Notes");
    for (const auto& [ratePos, rateNeg, posNeeded, count, verdict] : cases) {
        menu.typePosRateCount = posNeeded;
        // Bob's note has the same text but another author, so it must affect neither the count nor
        // the verdict.
        menu.messagesWorldOther = {{{.message = "Go", .userName = "Ann", .ratePos = 9}},
                                   {{.message = "Go", .userName = "Ann", .ratePos = ratePos, .rateNeg = rateNeg}},
                                   {{.message = "Go", .userName = "Bob", .ratePos = 1}}};
        display.RateCount_Update("Ann", "", "Go");
        EXPECT_EQ(scene.At<Text>("/Count")->text, count) << ratePos << '/' << rateNeg;
        EXPECT_EQ(scene.At<Text>("/Verdict")->text, verdict) << ratePos << '/' << rateNeg;
        EXPECT_EQ(scene.At("/Verdict")->IsActiveSelf(), !verdict.empty()) << ratePos << '/' << rateNeg;
        if (!verdict.empty()) {
            // Red is 1 in the poor colour and 0 in the good one, so the comparison's true or false
            // converts to the expected value.
            EXPECT_EQ(scene.At<Text>("/Verdict")->color.r, verdict == "Rated poor") << ratePos << '/' << rateNeg;
        }
    }
    display.RateCount_Update("Cy", "", "Go");
    EXPECT_EQ(scene.At<Text>("/Count")->text, "0");
}

}  // namespace
}  // namespace Quorvath
