/*
 * Reads scenes, templates and assets from text and checks both the objects they make and the
 * messages they fail with. The first test follows fields through two levels of templates into a
 * copy. The others hand the loader mistakes, oversized files and paths that leave the content
 * folder, and compare the error with the place and cause it should name. A refused load must leave
 * no objects behind, which lets one scene serve many cases in turn.
 */
#include <filesystem>

#include "platform/content/library.h"
#include "platform/kits/values/shared_values.h"
#include "platform/scene/probe_scene.h"

namespace Quorvath {
namespace {

std::string Repeat(std::string_view text, std::size_t times)
{
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t count = 0; count < times; ++count)
        repeated += text;
    return repeated;
}

/// Ten lists of ten aliases of the list before: a few hundred bytes that name ten billion values.
std::string Laughs()
{
    std::string text = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // A line holds nine aliases with a comma and a last one without, which makes ten. Each level
    // is ten times the one before: a1 names a hundred values, and a9 reaches ten to the tenth.
    for (int level = 1; level < 10; ++level)
        text +=
            fmt::format("a{}: &a{} [{}*a{}]\n", level, level, Repeat(fmt::format("*a{}, ", level - 1), 9), level - 1);
    return text;
}

TEST(Content, ReadsEveryKindOfFieldAndLetsACopyOverrideItsTemplate)
{
    ProbeScene scene;
    scene.Provide("templates/base", R"(
layer: Enemy
position: [1, 0, 0]
components:
  BusyProbe: {count: 1, auto: 0.5, mood: Angry, tint: "#ff000080", spare: {object: Part}, rows: [{}, {}]}
children: [{name: Part, tag: Mark, children: [{name: Tip}]}]
)");
    // A template made of nothing but another template, so the copy below has to inherit through
    // two levels.
    scene.Provide("templates/derived", "template: templates/base");
    // The copy gives count, mask, part of spare, rows and asset, and leaves auto, mood and tint to
    // the template. Other is named by a path before it appears in the text, so references have to
    // wait until the objects exist.
    scene.Load(R"(
- template: templates/derived
  components:
    BusyProbe:
      count: 2
      mask: [Player, Water]
      spare: {number: 3}
      rows: [{object: ../Other}]
      asset: {type: IntValue, value: 9}
  children: [{name: Part, active: false}, {name: Extra}, {override: Tip, tag: Deep}]
- name: Other
)");
    // Neither the copy nor its templates give a name, so the object takes the last part of its
    // template's path.
    const auto probe = scene.At<Probe>("/derived");
    EXPECT_EQ(probe->Owner().Layer(), Layers::Enemy);
    // The entry for Part changes the template's child of that name and Extra is new, which makes
    // two. The override reaches Tip further down and adds no child.
    EXPECT_EQ(probe->Owner().ChildCount(), 2);
    EXPECT_TRUE(scene.At("/derived/Part/Tip")->HasTag("Deep"));
    EXPECT_EQ(probe->count, 2);
    EXPECT_EQ(probe->auto_, 0.5f);
    EXPECT_EQ(probe->mood, Probe::Mood::Angry);
    // The last two digits of the tint are its alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(probe->tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(probe->mask, LayerMask::Of(Layers::Player, Layers::Water));
    // A nested record is merged: number comes from the copy, while object still comes from the
    // template and points to the copy's own Part, switched off here.
    EXPECT_EQ(probe->spare->number, 3);
    EXPECT_TRUE(probe->spare->object->HasTag("Mark") && !probe->spare->object->IsActive());
    // A list is replaced as a whole, so the template's two rows give way to the one of the copy.
    ASSERT_EQ(probe->rows.size(), 1U);
    // No text sets this number, so it is the default of the row's type.
    EXPECT_EQ(probe->rows[0].number, 7);
    EXPECT_EQ(probe->rows[0].object, scene.At("/Other"));
    EXPECT_EQ(probe->asset.As<IntValue>()->value, 9);
}

TEST(Content, AMistakeStopsTheLoadWithItsPlaceAndCause)
{
    // Each line is set as the third line of a file called test, under the name of object A, hence
    // the test:3 in most errors. A mistake in a provided file is reported at that file's own name
    // and line, as with wrong:2.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"components: {Nonesuch: {}}", "test:3: unknown type 'Nonesuch'"},
        {"components: {IntValue: {}}", "test:3: IntValue is not a component"},
        {"colour: red", "test:3: unknown key 'colour'"},
        {"name: Twice", "test:3: the key 'name' is given twice"},
        {"layer: Attic", "test:3: unknown layer 'Attic'"},
        {"position: [1, 2]", "test:3: position: expected a list of 3 values"},
        {"position: [1, .nan, 2]", "test:3: expected a finite number, found .nan"},
        {"components: {Probe: {auto: .inf}}", "test:3: auto: expected a finite number, found .inf"},
        {"components: {Probe: {auto: -.inf}}", "test:3: auto: expected a finite number, found -.inf"},
        {"components: {Probe: {text: \"Caf\xe9\"}}", "test:3: the text is not UTF-8"},
        {"template: /etc/hostname", "test:3: '/etc/hostname' leads out of the content folder"},
        {"template: ''", "test:3: the path is empty"},
        {"template: \"templates/sun\\0\"", "test:3: the path holds a control character"},
        {"components: {Probe: {asset: !asset \"assets/\\tsun\"}}", "test:3: the path holds a control character"},
        {"template: templates\\sun",
         "test:3: 'templates\\sun' holds a backslash: the folders of a path are divided by '/'"},
        {"position: [1, 2", "end of sequence flow not found"},
        {"components: {Probe: {cuont: 1}}", "test:3: Probe has no field 'cuont'"},
        {"components: {Probe: {count: 1.5}}", "test:3: count: expected a whole number"},
        {"components: {Probe: {count: 3000000000}}", "test:3: count: expected a whole number"},
        {"components: {Probe: {enabled: 1}}", "test:3: enabled: expected true or false"},
        {"components: {Probe: {mood: Sad}}", "test:3: mood: expected one of Calm, Angry"},
        {"components: {Probe: {rows: 4}}", "test:3: rows: expected a list"},
        {"components: {Probe: {object: ../B/C}}", "test:3: there is no object at '../B/C'"},
        {"components: {Probe: {noisy: /B}}", "test:3: '/B' has no Noisy"},
        {"components: {Probe: {asset: !asset nowhere}}", "test:3: there is no template or asset 'nowhere'"},
        {"components: {Probe: {asset: !asset wrong}}", "wrong:2: value: expected a number"},
        {"components: {Probe: {onCount: [[., Probe.Jump]]}}", "test:3: Probe has no operation 'Jump'"},
        {"components: {Probe: {onCount: [[., Probe.Point]]}}", "test:3: Probe.Point takes 1 argument(s), not 0"},
        {"components: {Probe: {onCount: [[/B, Probe.Tick]]}}", "test:3: '/B' has no Probe"},
        {"children: [{override: Tip}]", "test:3: there is no object 'Tip' below this one to override"},
        {"template: loop", "loop:2: the template 'loop' contains itself"},
        {"template: deep0", "deep99:1: templates and assets lie more than 100 deep inside one another"},
        {"components: {Probe: {object: !asset far0}}",
         "far99:2: templates and assets lie more than 100 deep inside one another"},
    };
    ProbeScene scene;
    scene.Provide("loop", "children:\n  - template: loop");
    scene.Provide("wrong", "type: FloatValue\nvalue: much");
    // Chains that would outgrow the stack, through templates and through references.
    for (int step = 0; step < 200; ++step) {
        // The chain has 200 links, twice the allowed depth, so the limit stops it at deep99 long
        // before the missing deep200 could be noticed.
        scene.Provide(fmt::format("deep{}", step), fmt::format("template: deep{}", step + 1));
        scene.Provide(fmt::format("far{}", step),
                      fmt::format("name: Far\ncomponents: {{Probe: {{object: !asset far{}}}}}", step + 1));
    }
    for (const auto& [line, error] : cases) {
        // If the load succeeds, this text stays and the comparison below fails with it.
        std::string found = "no error";
        try {
            scene.Load(fmt::format("- name: B\n- name: A\n  {}\n", line));
        } catch (const Content::Error& thrown) {
            found = thrown.what();
        }
        // Looks for the expected words within the message, since a syntax error is listed without
        // its place.
        EXPECT_NE(found.find(error), std::string::npos) << line << "\n" << found;
        // Object B comes before the mistake and is correct, so a load that built as it read would
        // leave it behind.
        EXPECT_TRUE(SceneRoots().empty());
    }
    // No probe may have come far enough to write in its diary, in any of the failed loads.
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST(Content, AFileThatWouldFillTheMemoryOrHideWhatItHoldsIsRefused)
{
    // The third text holds only about 3000 values and no alias, but they lie inside 90 nested
    // anchors, each of which would keep its own copy. The lists of Laughs are refused at their
    // fifth line, before they grow out of hand. The last text is given with its length, because it
    // would otherwise end at the zero byte it is meant to hold.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"x: [" + Repeat("1, ", 600'000) + "1]", "input:1: the file holds more than 500000 values"},
        {Laughs(), "input:5: anchors and aliases copy too much"},
        {"x: " + Repeat("&a [", 90) + Repeat("1, ", 3000) + "1" + Repeat("]", 90),
         "input:1: anchors and aliases copy too much"},
        {"name: A\n---\nname: B", "input:2: a file holds one document, and a second begins here"},
        {"name: A\n...\n---\n", "input:3: a file holds one document, and a second begins here"},
        {std::string("name: A\nx: 1\0\nname: B", 20), "input:2: the file holds a zero byte"},
    };
    for (const auto& [text, error] : cases) {
        std::string found = "no error";
        try {
            Content::Parse(text, "input");
        } catch (const Content::Error& thrown) {
            found = thrown.what();
        }
        // The whole message has to match here. Only the first 40 characters of the input are
        // printed, as some inputs run to over a million.
        EXPECT_EQ(found, error) << text.substr(0, 40);
    }

    // A larger file is refused before it is read.
    const TemporaryFolder folder;
    const std::string huge = folder.Path() + "/huge.yaml";
    ASSERT_TRUE(Files::SafeWrite(huge, "name: A\n"));
    // Stretches the small file to 64 MiB without writing that much text, four times the limit of
    // 16.
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 20);
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message and throws again, so that EXPECT_THROW
                // around it still sees the type of the error.
                Content::ParseFile(huge);
            } catch (const Content::Error& thrown) {
                EXPECT_EQ(thrown.what(), fmt::format("{}:1: cannot read {}: it is larger than 16 MiB", huge, huge));
                throw;
            }
        },
        Content::Error);

    // What a designer's editor may write: a byte order mark, the end of a document, line ends of two characters.
    const Content::Node node = Content::Parse("\xef\xbb\xbf---\r\nname: A\r\nx: [1, 2]\r\n...\r\n", "input");
    // The text must be A alone, without the carriage return that ends its line.
    EXPECT_EQ(node.Find("name")->Text(), "A");
    EXPECT_EQ(node.Find("x")->Sequence().size(), 2u);
}

TEST(Content, APathStaysInsideTheContentFolder)
{
    ProbeScene scene;
    // A real file beside the content, so that only the rule keeps it out.
    const TemporaryFolder outside;
    ASSERT_TRUE(Files::SafeWrite(outside.Path() + "/stranger.yaml", "name: Stranger"));
    // The path climbs out of the content folder to the real file. It leaves off .yaml, as the
    // names of templates and assets do.
    const std::string climb =
        std::filesystem::relative(outside.Path() + "/stranger", Engine::Current().Options().contentFolder);
    // Templates and asset references are two ways to a file, and both have to keep to the rule.
    for (const std::string& line : {"template: " + climb, "components: {Probe: {asset: !asset " + climb + "}}"}) {
        try {
            scene.Load(fmt::format("- name: A\n  {}\n", line));
            // Reached only when the load did not throw.
            ADD_FAILURE() << line << " loaded";
        } catch (const Content::Error& thrown) {
            EXPECT_EQ(thrown.what(), fmt::format("test:2: '{}' leads out of the content folder", climb));
        }
    }
    // Within the folder, a path may wander as it likes.
    scene.Load("- template: assets/../templates/sun");
    EXPECT_TRUE(scene.At("/Sun"));
}

}  // namespace
}  // namespace Quorvath
