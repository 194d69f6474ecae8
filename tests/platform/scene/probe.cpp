/*
 * Registers the probes with reflection, so that scenes and callbacks can name their fields and
 * calls, and keeps the one diary that every Note adds to and TakeDiary empties.
 */
#include "platform/scene/probe.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

Static<std::string> diary;

}  // namespace

REFLECT_ENUM(Probe::Mood, Calm, Angry);
REFLECT(Probe::Row, FIELDS(number, object));
REFLECT(Probe, FIELDS(count, auto_, text, mood, tint, mask, object, noisy, asset, rows, spare, onCount),
        OPERATIONS(Note, Tick, Point, Pass), OVERLOAD(Take, std::string), OVERLOAD(Take, int));
REFLECT(BusyProbe, BASE(Probe), PRIORITY(-1));

void Probe::RegisterTypes()
{
    Reflect::Types<Probe, BusyProbe>::Register();
}

std::string Probe::TakeDiary()
{
    return std::exchange(*diary, {});
}

void Probe::Note(std::string_view what)
{
    *diary += fmt::format("{}{}.{}", diary->empty() ? "" : " ", Owner().Name(), what);
    if (react)
        react(what);
}

Routine Probe::NoteAfter(Wait wait, std::string what)
{
    // The text is a parameter by value, so the coroutine keeps its own copy through the wait.
    co_await wait;
    Note(what);
}

}  // namespace Quorvath
