// A pseudo-terminal for tests of the curses backend: the test plays the user's
// terminal on the master side (typing bytes, reading what the program sends), the
// code under test works on the slave side as if on a real terminal.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace tvx::testing {

class PseudoTerminal {
  public:
    // A terminal of `columns` x `rows`. What the program writes is collected by a
    // thread, so a large screen never blocks the writer.
    explicit PseudoTerminal(int columns = 80, int rows = 25);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int slaveFd() const { return slave_; }
    std::FILE* input() const { return input_; }
    std::FILE* output() const { return output_; }

    // Bytes as the user's terminal sends them for a key.
    void type(const std::string& bytes) const;
    // Waits until the program's output has been quiet for `quietMs`, then returns
    // everything collected since the last take and forgets it.
    std::string takeOutput(int quietMs = 60);

  private:
    void collect();

    int master_ = -1;
    int slave_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    std::mutex mutex_;
    std::string collected_;
    bool stopping_ = false;
    std::thread reader_;
};

}  // namespace tvx::testing
