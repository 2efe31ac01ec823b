// The graphics display as the plots use it: open a mode, draw into its framebuffer,
// present, and go back to the text screen.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/console_font.h"
#include "platform/framebuffer.h"
#include "platform/graphics_presenter.h"

namespace tvx {

struct GraphicsSettings {
    std::filesystem::path fontDirectory = kConsoleFontDirectory;
    PresenterSettings presenter;
};

// TVX_GRAPHICS (auto, sixels, kitty, symbols) and TVX_SNAPSHOTS=DIR of the
// environment (null: this process's).
GraphicsSettings graphicsSettingsFromEnvironment(char** environment = nullptr);

class GraphicsDisplay {
  public:
    // The sink must outlive the display.
    GraphicsDisplay(GraphicsSink& sink, GraphicsSettings settings,
                    GraphicsPresenter::Clock clock = {});

    // Opens a mode on a cleared screen. The framebuffer stays valid until the next
    // open. Without the mode's font (missing or broken file) the screen still opens and
    // draws all but the glyphs of texts; fontMissing() says so.
    Framebuffer& open(GraphicsMode mode);
    bool isOpen() const { return shown_; }
    bool fontMissing() const { return framebuffer_ && !framebuffer_->hasFont(); }
    // The framebuffer of the last mode opened (open() must have been called).
    Framebuffer& framebuffer() { return *framebuffer_; }

    // Shows the framebuffer (throttled: at most a few frames a second).
    void present();
    // Shows a screen that present() held back; call before waiting for the user.
    void flush();
    // Back to the text screen. The framebuffer is kept: present() shows it again.
    void returnToText();

    GraphicsPresenter& presenter() { return presenter_; }

  private:
    std::shared_ptr<const ConsoleFont> fontFor(int height);

    GraphicsSettings settings_;
    GraphicsPresenter presenter_;
    std::optional<Framebuffer> framebuffer_;
    // Fonts by glyph height, read once (8, 14, 16).
    std::array<std::shared_ptr<const ConsoleFont>, 17> fonts_{};
    bool shown_ = false;
};

}  // namespace tvx
