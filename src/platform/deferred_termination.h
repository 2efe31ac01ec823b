// Holding back the signals that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) while
// it owns things it must clean up first: a child program still running, a temporary
// folder. The first such signal is remembered; when the DeferredTermination goes, the
// signal handlers return and a signal held back ends the process by that signal (its
// default action). A signal the process ignored from the start stays ignored. Declare
// it before what must be cleaned up, so that goes first. Only one lives at a time.
#pragma once

#include <array>
#include <csignal>

namespace tvx {

class DeferredTermination {
  public:
    DeferredTermination();
    ~DeferredTermination();
    DeferredTermination(const DeferredTermination&) = delete;
    DeferredTermination& operator=(const DeferredTermination&) = delete;

    // The signal held back, or 0 (also when none lives).
    static int pending();

  private:
    std::array<struct sigaction, 4> previous_{};
};

}  // namespace tvx
