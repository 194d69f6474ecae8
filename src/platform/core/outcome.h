#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quorvath {

/// Success, or the cause of a failure that the caller is expected to handle.
class [[nodiscard]] Outcome {
public:
    static Outcome Success() { return Outcome(std::nullopt); }
    static Outcome Failure(std::string cause) { return Outcome(std::move(cause)); }

    explicit operator bool() const { return !cause_; }
    std::string Cause() const { return cause_.value_or(""); }

private:
    explicit Outcome(std::optional<std::string> cause) : cause_(std::move(cause)) {}

    std::optional<std::string> cause_;
};

}  // namespace Quorvath
