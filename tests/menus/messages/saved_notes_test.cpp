/*
 * Loads a save file with extreme values through the usual start of the menu and checks that the
 * one usable note can still be opened and read.
 */
#include "menus/messages/message_display.h"
#include "menus/messages/message_menu.h"
#include "platform/core/files.h"
#include "platform/ui/text.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(SavedNotes, SurviveWildPosesRatingsAndLengths)
{
    // The text consists of opening braces alone, which must come through as plain characters
    // however many there are.
    const std::string rant(200'000, '{');
    TestScene scene;
    // The file has to exist before the scene loads, because the save component reads it at its
    // start. The far position is near the limit of a float, the rotation has no length, and the
    // sum of the two ratings would not fit in an int.
    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", R"({"ruvoMessages": {"messagesOther": [
        {"message": "far", "position": {"x": 3e38, "y": 3e38, "z": 0}},
        {"ratePos": 2147483647, "rateNeg": 2147483647, "rotation": {"x": 0, "y": 0, "z": 0, "w": 0}, "message": ")" +
                                                                   rant + R"("}]}})"));
    scene.Provide("note", "{name: Note, components: {SphereCollider: {isTrigger: true}, MessageAction: {}}}");
    scene.Load(R"(
- {name: Count, components: {Text: {}}}
- name: Notes
  components:
    Text: {}
    Ruvo_Save: {createInstance: true, useStartLoad: true, ruvoDataName: main, integDataName: extra}
    MessageDisplay: {createInstance: true, messageText: ., rateCount: /Count, messageMenu: .}
    MessageMenu:
      {autoStart: true, delayStart: true, startWait: 0.1, createOnStart: true, maxRateCount: 99, messageWorldPrefab: !asset note}
)");
    // The menu creates its notes after a startWait of 0.1 seconds.
    scene.RunSeconds(0.3);

    EXPECT_EQ(scene.CountLogged("lies nowhere"), 1);
    ASSERT_EQ(FindAll<MessageAction>().size(), 1u);
    MessageAction& note = *Find<MessageAction>();
    // The rotation of zero length is taken as no turn at all, so the note faces straight ahead.
    EXPECT_TRUE(IsNear(note.Owner().Forward(), {0, 0, 1}));
    note.Message_Set();
    note.Message_State(true);
    // Comparing inside EXPECT_TRUE keeps 200,000 characters out of a failure message.
    EXPECT_TRUE(scene.At<Text>("/Notes")->text == rant);
    EXPECT_EQ(scene.At<Text>("/Count")->text, "99");
}

}  // namespace
}  // namespace Quorvath
