#pragma once

#include <string>
#include <string_view>

namespace Quorvath {

/// The identity of a spawner object that others address by a GUID text rather than by a reference.
class IEldrithGuid {
public:
    virtual ~IEldrithGuid() = default;

    /// Gives it a new random GUID when it has none; keeps the one it has.
    virtual void GenerateGuid() = 0;
    virtual const std::string& GetGuid() const = 0;
    virtual void SetGuid(std::string_view guid) = 0;

    /// A new random GUID in its 36-character hyphenated form.
    static std::string NewGuid();
    /// Fills `guid` with a new one when it is empty: the one way that every implementation generates its GUID.
    static void GenerateInto(std::string& guid);
};

}  // namespace Quorvath
