/*
 * Decides how graphics reach the terminal and sends each screen there. choosePresentMode uses
 * TVX_GRAPHICS and otherwise asks libchafa's terminal database. show() throttles by the injected
 * clock and keeps a copy of a too-early screen in pending_ for flush(). presentNow hands symbols
 * to the sink or pixel images to presentPixels, counts the frame, and writes an optional PNG
 * snapshot. pixelsShown_ records that an image is on the terminal; it decides the prefix of the
 * next image and whether returnToText deletes kitty images.
 */
#include "platform/graphics_presenter.h"

#include <chafa.h>

#include <cstdio>
#include <cstdlib>

#include "platform/kitty_output.h"
#include "platform/png_snapshot.h"
#include "platform/sixel_output.h"

extern char** environ;

namespace tvx {
namespace {

constexpr const char* kClearAndHome = "\x1b[H\x1b[2J";
constexpr const char* kHome = "\x1b[H";

}  // namespace

const char* environmentValue(char** environment, std::string_view name) {
    for (char** entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // The size check keeps the index in range, and the '=' test stops a longer name that
        // shares the prefix (NAME2=x for NAME) from matching. The first matching entry wins.
        if (text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=') {
            // Points into the environment entry itself, just past the '='.
            return *entry + name.size() + 1;
        }
    }
    return nullptr;
}

void MemoryGraphicsSink::writeRaw(std::string_view bytes) {
    raw += bytes;
    ++rawWrites;
}

void MemoryGraphicsSink::drawSymbols(const SymbolGrid& grid) {
    symbols = grid;
    ++symbolDraws;
}

std::optional<PresentMode> parsePresentMode(std::string_view setting) {
    if (setting == "sixels") return PresentMode::Sixels;
    if (setting == "kitty") return PresentMode::Kitty;
    if (setting == "symbols") return PresentMode::Symbols;
    return std::nullopt;
}

PresentMode detectPresentMode(char** environment) {
    ChafaTermInfo* info =
        chafa_term_db_detect(chafa_term_db_get_default(), environment ? environment : environ);
    PresentMode mode = PresentMode::Symbols;
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
        mode = PresentMode::Kitty;
    } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
        mode = PresentMode::Sixels;
    }
    chafa_term_info_unref(info);
    return mode;
}

PresentMode choosePresentMode(char** environment) {
    char** env = environment ? environment : environ;
    const char* setting = environmentValue(env, "TVX_GRAPHICS");
    if (setting != nullptr) {
        if (auto mode = parsePresentMode(setting)) return *mode;
    }
    return detectPresentMode(env);
}

GraphicsPresenter::GraphicsPresenter(GraphicsSink& sink, PresenterSettings settings, Clock clock)
    : sink_(sink), settings_(std::move(settings)), clock_(std::move(clock)) {
    // An empty Clock is replaced by the steady clock, so show() and flush() can always call
    // clock_().
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

GraphicsPresenter::~GraphicsPresenter() = default;

void GraphicsPresenter::show(const Framebuffer& framebuffer) {
    const auto now = clock_();
    // With the 250 ms default, a show at 0 ms presents, a show at 100 ms is kept in pending_, and
    // a show at 300 ms presents the new screen and drops the kept one.
    if (lastPresent_ && now - *lastPresent_ < settings_.minimumInterval) {
        // The framebuffer is copied, so the caller can keep drawing into its own.
        pending_ = framebuffer;
        return;
    }
    pending_.reset();
    presentNow(framebuffer);
    lastPresent_ = now;
}

void GraphicsPresenter::flush() {
    if (!pending_) return;
    presentNow(*pending_);
    pending_.reset();
    // The flush time becomes the new reference point for throttling.
    lastPresent_ = clock_();
}

void GraphicsPresenter::returnToText() {
    pending_.reset();
    // Forgetting the last present time lets the first show() after the text screen go out at once.
    lastPresent_.reset();
    if (pixelsShown_ && settings_.mode == PresentMode::Kitty) sink_.writeRaw(kittyDeleteImages());
    pixelsShown_ = false;
    sink_.restoreTextScreen();
}

void GraphicsPresenter::presentNow(const Framebuffer& framebuffer) {
    if (settings_.mode == PresentMode::Symbols) {
        sink_.drawSymbols(renderSymbols(framebuffer, sink_.columns(), sink_.rows()));
    } else {
        presentPixels(framebuffer);
    }
    ++frames_;
    writeSnapshot(framebuffer);
}

// The first image after the text screen starts on a cleared terminal; later ones
// are drawn over it from the top-left.
void GraphicsPresenter::presentPixels(const Framebuffer& framebuffer) {
    std::string out = pixelsShown_ ? kHome : kClearAndHome;
    if (settings_.mode == PresentMode::Kitty) {
        if (pixelsShown_) out += kittyDeleteImages();
        out += encodeKittyImage(framebuffer);
    } else {
        // The sixel encoder is created on first use and reused for later frames.
        if (!sixels_) sixels_ = std::make_unique<SixelEncoder>();
        out += sixels_->encode(framebuffer);
    }
    sink_.writeRaw(out);
    pixelsShown_ = true;
}

// A snapshot that cannot be written is skipped: the screen itself matters more.
void GraphicsPresenter::writeSnapshot(const Framebuffer& framebuffer) {
    if (!settings_.snapshotDirectory) return;
    std::filesystem::path file;
    std::error_code error;
    do {
        char name[32];
        // Numbers count up from the last one used and skip names that already exist. For example,
        // 1 gives tvx-0001.png, and numbers past 9999 just grow wider.
        std::snprintf(name, sizeof name, "tvx-%04d.png", ++snapshotNumber_);
        file = *settings_.snapshotDirectory / name;
    } while (std::filesystem::exists(file, error) && snapshotNumber_ < 1000000);
    // Only snapshots that were written are counted.
    if (writePngSnapshot(framebuffer, file)) ++snapshots_;
}

}  // namespace tvx
