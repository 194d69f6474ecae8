/*
 * Fills the step table with the steps that run frames, reach into the game's members and hold the
 * game against expected values. An entry pairs the function that runs a step with, for most steps,
 * a check that sees the node alone and so can refuse a malformed step without a session. A step
 * that does not hold throws `Content::Error`, which `wait_until` and `repeat` catch in order to
 * try again.
 */
#include "platform/content/scenes.h"
#include "platform/scene/component.h"
#include "playtest/inspection.h"
#include "playtest/steps.h"

namespace Quorvath::Playtest {
namespace {

using Content::Node;

// Rounds up to whole frames. Were a frame 20'000 microseconds long, 0.05 seconds would give
// (50'000 + 19'999) / 20'000 = 3 frames, while 0 seconds stays at 0.
std::int64_t FramesIn(const Node& seconds)
{
    return (ToMicroseconds(seconds.Number()) + FrameLength - 1) / FrameLength;
}

void CheckAmount(const Node& value)
{
    // The comparison is negated so that NaN is refused as well: `NaN >= 0` is false. Infinity
    // passes it and needs the second test.
    if (!(value.Number() >= 0) || std::isinf(value.Number()))
        value.FailExpecting("a number of 0 or more");
}

void CheckCount(const Node& value)
{
    Content::Reader().Read<unsigned>(value);
}

const Reflect::Type& TypeNamed(std::string_view name, const Node& where)
{
    const Reflect::Type* type = Reflect::FindType(name);
    if (!type)
        where.Fail(fmt::format("unknown type '{}'", name));
    return *type;
}

/// Checks `[target, Type.member, ...]` with at least `Length` elements.
template <std::size_t Length>
void CheckMember(const Node& value)
{
    if (!value.IsSequence() || value.items.size() < Length)
        value.FailExpecting(fmt::format("[target, Type.member, ...] with {} elements or more", Length));
    // Only the type is looked up here: of `Door.isOpen` the check covers `Door`, and the member is
    // left to the run. Without a dot the whole text is taken for the type.
    const std::string_view text = value.items[1].Text();
    TypeNamed(text.substr(0, text.find('.')), value.items[1]);
}

void Call(Session& session, const Node& value)
{
    const Binding call = session.SceneReader().ReadBinding(value);
    Entity& target = *call.target;
    Guarded(target, [&] { Reflect::Call(*call.operation, target, call.arguments); });
}

void Set(Session& session, const Node& value)
{
    const Content::Reader reader = session.SceneReader();
    Inspection(reader, reader.ReadMember(value.items[0], value.items[1]), value.items[1]).Set(value.items.back());
}

/// Holds `[target, Type.member, arguments..., expected]` against the game.
void Expect(Session& session, const Node& step, std::span<const Node> items)
{
    const Content::Reader reader = session.SceneReader();
    // The arguments are what lies between the member and the expected value: five items hold two
    // arguments, three hold none. Fewer than three would make the subtraction wrap around, which
    // the checks of `expect`, `wait_until` and `repeat` rule out.
    const Inspection found(reader, reader.ReadMember(items[0], items[1]), items[1], items.subspan(2, items.size() - 3));
    if (!found.Matches(items.back())) {
        step.Fail(fmt::format("{} {}: expected {}, found {}", items[0].Show(), items[1].text, items.back().Show(),
                              found.Show()));
    }
}

/// Runs frames until `[target, Type.member, expected, seconds]` holds, for at most that long.
void WaitUntil(Session& session, const Node& value)
{
    // The value is tested before the first frame and after each one, so 3 frames allow four tests
    // and 0 frames allow one. The failure of the last test is the one reported.
    for (std::int64_t framesLeft = FramesIn(value.items.back());; --framesLeft) {
        try {
            // The seconds are cut off, which leaves the form that `Expect` takes.
            Expect(session, value, std::span(value.items).first(value.items.size() - 1));
            return;
        } catch (const Content::Error&) {
            if (framesLeft == 0)
                throw;
        }
        session.RunFrames(1);
    }
}

/// Runs `{steps: [...], until: [target, Type.member, arguments..., expected], most: N}`: the steps over and over while
/// the value does not hold, N times at most. A player does the same when he tries again until it works.
void Repeat(Session& session, const Node& value)
{
    const Node& until = *value.Find("until");
    const std::vector<PlannedStep> plan = PlanSteps(*value.Find("steps"));
    // The value is tested ahead of each round, so the steps do not run at all if it holds from the
    // start. `most: 2` allows two rounds and three tests.
    for (unsigned roundsLeft = Content::Reader().Read<unsigned>(*value.Find("most"));; --roundsLeft) {
        try {
            Expect(session, until, until.items);
            return;
        } catch (const Content::Error&) {
            if (roundsLeft == 0)
                throw;
        }
        for (const auto& [step, line] : plan)
            step.run(session, *line);
    }
}

void CheckRepeat(const Node& value)
{
    value.AllowKeys({"steps", "until", "most"});
    // The lines below dereference what `Find` returns, so all three keys must be known to be there
    // first.
    for (const std::string_view key : {"steps", "until", "most"})
        if (!value.Find(key))
            value.Fail(fmt::format("a repeat needs '{}'", key));
    CheckMember<3>(*value.Find("until"));
    CheckCount(*value.Find("most"));
    // The plan is dropped here and made again when the step runs. Making it now means that nested
    // steps which `PlanSteps` refuses are refused by the check.
    PlanSteps(*value.Find("steps"));
}

void ExpectWithin(const Node& expected, std::string_view what, double found)
{
    constexpr double Tolerance = 0.0001;
    // A plain value serves as both bounds, so 3 accepts 2.9999 to 3.0001. A map may leave one out:
    // {min: 2} has no upper bound.
    const Node* min = expected.IsMap() ? expected.Find("min") : &expected;
    const Node* max = expected.IsMap() ? expected.Find("max") : &expected;
    if ((min && found < min->Number() - Tolerance) || (max && found > max->Number() + Tolerance))
        expected.Fail(fmt::format("{}: expected {}, found {}", what, expected.Show(), found));
}

/// Counts, for `[what, expected]`, the active components of a type or else the active objects of a name.
void ExpectCount(Session&, const Node& value)
{
    if (value.Sequence().size() != 2)
        value.FailExpecting("[type or name, count]");
    const std::string& what = value.items[0].Text();
    const Reflect::Type* type = Reflect::FindType(what);

    int count = 0;
    // The list serves as a stack, so the scene is walked without recursion. An inactive object is
    // dropped before its children are added, which leaves out everything below it.
    for (std::vector<Object*> unseen = SceneRoots(); !unseen.empty();) {
        const Object& object = *unseen.back();
        unseen.pop_back();
        if (!object.IsActive())
            continue;
        unseen.insert(unseen.end(), object.Children().begin(), object.Children().end());
        // A text that names a type counts components, even if objects bear that name too. Objects
        // are compared by name only when no such type exists.
        count += !type && object.Name() == what;
        for (const Component* component : object.Components())
            count += type && component->GetType().IsA(*type);
    }
    ExpectWithin(value.items[1], what, count);
}

void ExpectLog(Session& session, const Node& value)
{
    if (!session.HasLogged(value.text))
        value.Fail(fmt::format("expected a log line that holds \"{}\", found none", value.text));
    session.Claim(value.text);
}

void ExpectNoLog(Session& session, const Node& value)
{
    if (session.HasLogged(value.text))
        value.Fail(fmt::format("expected no log line that holds \"{}\", found one", value.text));
}

void ExpectScene(Session&, const Node& value)
{
    if (Scenes::Get().ActiveName() != value.text)
        value.Fail(fmt::format("expected the scene {}, found {}", value.text, Scenes::Get().ActiveName()));
}

void ExpectQuit(Session&, const Node& value)
{
    const bool hasQuit = Engine::Current().HasQuit();
    if (hasQuit != Content::Reader().Read<bool>(value))
        value.Fail(hasQuit ? "expected a running game, found it quit" : "expected the game to quit, found it running");
}

void Restart(Session& session, const Node& value)
{
    // With `false` the step does nothing.
    if (Content::Reader().Read<bool>(value))
        session.Launch();
}

}  // namespace

// `expect_count` and `expect_time_scale` have no check, so a mistake in their values shows when
// they run.
void AddBasicSteps(StepTable& steps)
{
    steps["frames"] = {[](Session& session, const Node& count) { session.RunFrames(std::llround(count.Number())); },
                       CheckCount};
    steps["wait"] = {[](Session& session, const Node& seconds) { session.RunFrames(FramesIn(seconds)); }, CheckAmount};
    // The fourth element is the time limit, which `expect` does not have.
    steps["wait_until"] = {WaitUntil, CheckMember<4>};
    steps["repeat"] = {Repeat, CheckRepeat};
    steps["time_scale"] = {[](Session&, const Node& scale) { Time::SetScale(static_cast<float>(scale.Number())); },
                           CheckAmount};
    steps["call"] = {Call, CheckMember<2>};
    steps["set"] = {Set, CheckMember<3>};
    steps["restart"] = {Restart, CheckBool};

    steps["expect"] = {[](Session& session, const Node& value) { Expect(session, value, value.items); },
                       CheckMember<3>};
    steps["expect_count"] = {ExpectCount};
    steps["expect_log"] = {ExpectLog, CheckText};
    steps["expect_no_log"] = {ExpectNoLog, CheckText};
    steps["expect_scene"] = {ExpectScene, CheckText};
    steps["expect_time_scale"] = {
        [](Session&, const Node& scale) { ExpectWithin(scale, "time scale", Time::Scale()); }};
    steps["expect_quit"] = {ExpectQuit, CheckBool};
}

}  // namespace Quorvath::Playtest
