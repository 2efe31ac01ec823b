/*
 * Builds graphics settings from environment variables and runs the graphics display. open()
 * replaces the framebuffer with a fresh one for the mode and gives it the console font whose glyph
 * height matches the mode's cell height. present(), flush() and returnToText() pass through to the
 * presenter. The shown_ flag gates flush() and returnToText(), so a display that was never opened,
 * or is already back on the text screen, sends the presenter nothing for those calls.
 */
#include "platform/graphics_display.h"

extern char** environ;

namespace tvx {
GraphicsSettings graphicsSettingsFromEnvironment(char** environment) {
    char** env = environment ? environment : environ;
    GraphicsSettings settings;
    settings.presenter.mode = choosePresentMode(env);
    const char* snapshots = environmentValue(env, "TVX_SNAPSHOTS");
    // An empty TVX_SNAPSHOTS counts as unset, so no snapshots are written.
    if (snapshots != nullptr && *snapshots != '\0') {
        settings.presenter.snapshotDirectory = std::filesystem::path(snapshots);
    }
    return settings;
}

GraphicsDisplay::GraphicsDisplay(GraphicsSink& sink, GraphicsSettings settings,
                                 GraphicsPresenter::Clock clock)
    : settings_(std::move(settings)), presenter_(sink, settings_.presenter, std::move(clock)) {}

std::shared_ptr<const ConsoleFont> GraphicsDisplay::fontFor(int height) {
    // Heights outside 0..16 get no font, and the framebuffer then draws everything but the glyphs.
    if (height < 0 || height >= static_cast<int>(fonts_.size())) return nullptr;
    if (!fonts_[height]) {
        try {
            // Only a successful load is cached, so one failed read does not stick.
            fonts_[height] = loadVgaFont(settings_.fontDirectory, height);
        } catch (const ConsoleFontError&) {
            return nullptr;  // tried again at the next open
        }
    }
    return fonts_[height];
}

Framebuffer& GraphicsDisplay::open(GraphicsMode mode) {
    framebuffer_.emplace(mode, fontFor(graphicsModeInfo(mode).cellHeight));
    shown_ = true;
    return *framebuffer_;
}

void GraphicsDisplay::present() {
    if (!framebuffer_) return;
    // Setting shown_ again lets a display that went back to text be flushed and left again.
    shown_ = true;
    presenter_.show(*framebuffer_);
}

void GraphicsDisplay::flush() {
    if (shown_) presenter_.flush();
}

void GraphicsDisplay::returnToText() {
    if (!shown_) return;
    shown_ = false;
    presenter_.returnToText();
}

}  // namespace tvx
