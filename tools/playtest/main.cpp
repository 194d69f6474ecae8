/*
 * Plays a script's steps against the game and turns the outcome into an exit code. Run parses the
 * script, plans it, launches a Session and plays the plan, so an unknown step is found before the
 * game starts. The plan points into the parsed script, which therefore has to outlive it. Play
 * stops at the first step that throws, and after the last step the log must hold no error that the
 * script has not claimed.
 */
#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "platform/core/error.h"
#include "playtest/steps.h"

namespace Quorvath::Playtest {
namespace {

using Content::Node;

// Failed means that a step threw one of the two error types that Play catches, or that an
// unclaimed error was logged. NotLoaded covers bad options and other standard exceptions, even one
// thrown by a step.
enum ExitCode { Passed = 0, Failed = 1, NotLoaded = 2 };

const StepTable& AllSteps()
{
    static const StepTable steps = [] {
        StepTable table;
        AddBasicSteps(table);
        AddInputSteps(table);
        AddScreenSteps(table);
        return table;
    }();
    return steps;
}

/// A list among the steps is a group of them, which an alias can repeat.
void AddToPlan(const Node& lines, const StepTable& known, std::vector<PlannedStep>& plan)
{
    for (const Node& line : lines.Sequence()) {
        if (line.IsSequence()) {
            AddToPlan(line, known, plan);
            continue;
        }
        if (!line.IsMap() || line.items.size() != 1)
            line.FailExpecting("one step, as 'name: value'");
        const Node& value = line.items.front();
        const auto step = known.find(value.key);
        if (step == known.end())
            value.FailAtKey(fmt::format("unknown step '{}'", value.key));
        // Runs while planning, so `screenshot: a/b` is refused here even if an earlier step would
        // have failed first.
        if (step->second.check)
            step->second.check(value);
        // Only the node's address is kept, so the script must not be moved or changed while the
        // plan is in use.
        plan.push_back({step->second, &value});
    }
}

std::vector<PlannedStep> Plan(const Node& script)
{
    script.AllowKeys({"scene", "objects", "assets", "seed", "steps"});
    const Node* lines = script.Find("steps");
    if (!lines)
        script.Fail("a script needs a list 'steps'");
    return PlanSteps(*lines);
}

ExitCode Play(Session& session, const std::vector<PlannedStep>& plan)
{
    for (const auto& [step, value] : plan) {
        try {
            step.run(session, *value);
        } catch (const Content::Error& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            return Failed;
        } catch (const GameError& failure) {
            fmt::print(stderr, "{}: {}\n", value->Place(), failure.what());
            return Failed;
        }
    }
    // Quits before the log is read, so that errors logged during the shutdown count too.
    session.Quit();

    const std::vector<std::string> errors = session.UnclaimedErrors();
    for (const std::string& error : errors)
        fmt::print(stderr, "{}: expected no error in the log, found: {}\n", session.GetOptions().script, error);
    if (!errors.empty())
        return Failed;
    fmt::print("{}: {} steps hold\n", session.GetOptions().script, plan.size());
    return Passed;
}

ExitCode Run(const Options& options)
{
    try {
        RegisterAllTypes();
        const Node script = Content::ParseFile(options.script);
        const std::vector<PlannedStep> plan = Plan(script);
        Session session(options, script);
        session.Launch();
        return Play(session, plan);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return NotLoaded;
    }
}

}  // namespace

std::vector<PlannedStep> PlanSteps(const Node& lines)
{
    std::vector<PlannedStep> plan;
    AddToPlan(lines, AllSteps(), plan);
    return plan;
}

}  // namespace Quorvath::Playtest

int main(int argc, char** argv)
{
    using namespace Quorvath::Playtest;

    Options options;
    options.contentFolder = Quorvath::FindContentFolder();

    CLI::App app("Runs a script against the game, without a window and as fast as it can.", "playtest");
    app.add_option("script", options.script, "The script")->required();
    app.add_option("--content", options.contentFolder, "The content folder");
    app.add_option("--data", options.dataFolder, "The save folder; a new temporary one without this");
    app.add_option("--shots", options.shotsFolder, "Where screenshots go; they are skipped without this");
    app.add_flag("-v,--verbose", options.isVerbose, "Print the whole log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well; its exit code is then 0, which becomes Passed, while a
        // mistake in the arguments becomes NotLoaded.
        return app.exit(error) == 0 ? Passed : NotLoaded;
    }
    return Run(options);
}
