#pragma once

#include <string>
#include <string_view>

#include "platform/core/outcome.h"
#include "platform/reflect/type_of.h"

namespace Quorvath::Reflect {

std::string WriteJson(const Type& type, const void* record);
Outcome ReadJson(const Type& type, void* record, std::string_view text);

/// A record as indented JSON with its fields in their listed order, always in a form that FromJson accepts: an absent
/// record as one of zeros, a number that is not finite as 0, a byte that is not UTF-8 as the replacement character.
/// References and callback lists are left out.
template <class Record>
std::string ToJson(const Record& record)
{
    return WriteJson(TypeOf<Record>(), &record);
}

/// Replaces `record` by a fresh one with the fields that the text names; unknown keys are passed over. After a failure
/// `record` is as it was.
template <class Record>
Outcome FromJson(std::string_view text, Record& record)
{
    Record fresh{};
    Outcome outcome = ReadJson(TypeOf<Record>(), &fresh, text);
    if (outcome)
        record = std::move(fresh);
    return outcome;
}

}  // namespace Quorvath::Reflect
