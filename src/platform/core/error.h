#pragma once

#include <stdexcept>

namespace Quorvath {

/// A designer's mistake met at run time. The platform catches it at the call it made, logs it and carries on.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quorvath
