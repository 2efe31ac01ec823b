// Showing graphics screens on the terminal: pixel images (sixels, kitty) or cell
// symbols, throttled, with optional PNG snapshots of every screen shown.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"
#include "platform/symbol_output.h"

namespace tvx {

class SixelEncoder;

// What presenting a graphics screen needs from the terminal.
class GraphicsSink {
  public:
    virtual ~GraphicsSink() = default;
    // Escape sequences for the terminal itself (pixel images).
    virtual void writeRaw(std::string_view bytes) = 0;
    // A screenful of cells, drawn like any text.
    virtual void drawSymbols(const SymbolGrid& grid) = 0;
    // Back to the text screen: everything is redrawn at the next present.
    virtual void restoreTextScreen() = 0;
    virtual int columns() const = 0;
    virtual int rows() const = 0;
};

// A sink that keeps what it was given, for tests.
class MemoryGraphicsSink : public GraphicsSink {
  public:
    explicit MemoryGraphicsSink(int columns = 80, int rows = 25) : columns_(columns), rows_(rows) {}
    void writeRaw(std::string_view bytes) override;
    void drawSymbols(const SymbolGrid& grid) override;
    void restoreTextScreen() override { ++restores; }
    int columns() const override { return columns_; }
    int rows() const override { return rows_; }

    std::string raw;     // everything written raw
    SymbolGrid symbols;  // the last grid drawn
    int rawWrites = 0;
    int symbolDraws = 0;
    int restores = 0;

  private:
    int columns_;
    int rows_;
};

enum class PresentMode { Symbols, Sixels, Kitty };

// The value of NAME in a null-terminated list of NAME=value texts, or null.
const char* environmentValue(char** environment, std::string_view name);

// The value of TVX_GRAPHICS: "sixels", "kitty" or "symbols"; anything else (and
// "auto", or no value) means detect.
std::optional<PresentMode> parsePresentMode(std::string_view setting);
// The pixel mode libchafa's terminal database finds for the environment (null: this
// process's), kitty before sixels, else symbols.
PresentMode detectPresentMode(char** environment = nullptr);
// TVX_GRAPHICS of the environment, or detection.
PresentMode choosePresentMode(char** environment = nullptr);

struct PresenterSettings {
    PresentMode mode = PresentMode::Symbols;
    std::optional<std::filesystem::path> snapshotDirectory;  // TVX_SNAPSHOTS
    std::chrono::milliseconds minimumInterval{250};
};

class GraphicsPresenter {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The sink must outlive the presenter. Without a clock, the steady clock.
    GraphicsPresenter(GraphicsSink& sink, PresenterSettings settings, Clock clock = {});
    ~GraphicsPresenter();
    GraphicsPresenter(const GraphicsPresenter&) = delete;
    GraphicsPresenter& operator=(const GraphicsPresenter&) = delete;

    // Presents the screen, unless one went out less than the minimum interval ago:
    // then it is kept (replacing any kept before) until flush() or a later show().
    void show(const Framebuffer& framebuffer);
    // Presents the kept screen, if any (before waiting for the user).
    void flush();
    bool hasPending() const { return pending_.has_value(); }
    // Leaves the graphics screen; a kept screen is dropped.
    void returnToText();

    const PresenterSettings& settings() const { return settings_; }
    int framesPresented() const { return frames_; }
    int snapshotsWritten() const { return snapshots_; }

  private:
    void presentNow(const Framebuffer& framebuffer);
    void presentPixels(const Framebuffer& framebuffer);
    void writeSnapshot(const Framebuffer& framebuffer);

    GraphicsSink& sink_;
    PresenterSettings settings_;
    Clock clock_;
    std::optional<Framebuffer> pending_;
    std::optional<std::chrono::steady_clock::time_point> lastPresent_;
    std::unique_ptr<SixelEncoder> sixels_;
    bool pixelsShown_ = false;
    int frames_ = 0;
    int snapshots_ = 0;
    int snapshotNumber_ = 0;
};

}  // namespace tvx
