// Why a program could not take over the user's terminal: the message says what to do.
#pragma once

#include <stdexcept>

namespace tvx {

class TerminalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tvx
