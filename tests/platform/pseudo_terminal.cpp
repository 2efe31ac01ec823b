/*
 * Opens a pseudo-terminal pair of the requested size and hands its slave side to the code under
 * test as a read stream and a write stream. A background thread drains the master side into a
 * buffer that one mutex guards. Tests push key bytes into the master with type and pick up the
 * program's output with takeOutput, which waits for a quiet spell. The destructor raises the
 * stopping flag under the mutex and joins the reader before closing any descriptor.
 */
#include "platform/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tvx::testing {

PseudoTerminal::PseudoTerminal(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("openpty failed");
    // Each stream gets its own dup of the slave, so closing one FILE leaves the other stream and
    // slaveFd usable.
    input_ = fdopen(dup(slave_), "r");
    output_ = fdopen(dup(slave_), "w");
    // Started last, once master_ is open, since collect polls it straight away.
    reader_ = std::thread([this] { collect(); });
}

PseudoTerminal::~PseudoTerminal() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Joined before any close, so collect never reads a closed or reused descriptor.
    reader_.join();
    std::fclose(input_);
    std::fclose(output_);
    close(slave_);
    close(master_);
}

void PseudoTerminal::collect() {
    char buffer[4096];
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        pollfd ready{master_, POLLIN, 0};
        // The 10 ms timeout bounds how long a stop request waits; timeouts and poll errors simply
        // loop.
        if (poll(&ready, 1, 10) <= 0) continue;
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got <= 0) continue;
        std::lock_guard lock(mutex_);
        collected_.append(buffer, static_cast<std::size_t>(got));
    }
}

void PseudoTerminal::type(const std::string& bytes) const {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("typing into the pseudo-terminal failed");
}

std::string PseudoTerminal::takeOutput(int quietMs) {
    // The largest size_t never matches a real size, so at least two sleeps pass before returning.
    // With quietMs 60, that is 120 ms or more.
    std::size_t seen = static_cast<std::size_t>(-1);
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(quietMs));
        std::lock_guard lock(mutex_);
        if (collected_.size() == seen) {
            std::string taken;
            // Swapping hands over the bytes and leaves collected_ empty for the next take.
            taken.swap(collected_);
            return taken;
        }
        seen = collected_.size();
    }
}

}  // namespace tvx::testing
