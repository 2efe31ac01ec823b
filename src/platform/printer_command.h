// Handing a report to a printer command ("|lp"): the command runs under /bin/sh in a
// process group of its own, with the report on its input and its output and errors
// thrown away (they would land on the full-screen display). A command that does not
// finish never freezes the program: the caller may give up between waits, and after
// `timeout` the command is given up anyway; either way its whole process group ends.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace tvx {

// Long enough for any spooler to take a report, short enough that a hung one is noticed.
inline constexpr std::chrono::milliseconds kPrinterCommandTimeout{60000};

// Asked between short waits while the command runs; true gives the print up.
using PrintAbandonCheck = std::function<bool()>;

// Runs `command` with `input` on its standard input. True when the command took all
// of it and ended with status 0; false when it failed, could not start, was given up
// or ran past `timeout`.
bool runPrinterCommand(const std::string& command, std::string_view input,
                       const PrintAbandonCheck& abandon, std::chrono::milliseconds timeout);

}  // namespace tvx
