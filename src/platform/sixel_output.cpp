#include "platform/sixel_output.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

extern char** environ;

namespace tvx {

struct SixelEncoder::Impl {
    ChafaTermInfo* termInfo = nullptr;
    ChafaCanvasConfig* config = nullptr;
    ChafaCanvas* canvas = nullptr;
    GraphicsMode canvasMode{};
    std::vector<std::uint32_t> rgba;

    ~Impl() {
        if (canvas != nullptr) chafa_canvas_unref(canvas);
        if (config != nullptr) chafa_canvas_config_unref(config);
        if (termInfo != nullptr) chafa_term_info_unref(termInfo);
    }

    // One canvas per mode, made when the mode first shows: its size in cells of the
    // mode's text grid, so the image is neither scaled nor blurred. The fixed 240-colour
    // palette holds every one of our 16 colours within a few per cent; libchafa's own
    // palette from a quick look at the picture misses the colours of thin lines.
    void prepareCanvas(GraphicsMode mode) {
        if (canvas != nullptr && canvasMode == mode) return;
        if (canvas != nullptr) chafa_canvas_unref(canvas);
        if (config != nullptr) chafa_canvas_config_unref(config);
        const GraphicsModeInfo& info = graphicsModeInfo(mode);
        config = chafa_canvas_config_new();
        chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
        chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_INDEXED_240);
        chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
        chafa_canvas_config_set_cell_geometry(config, info.cellWidth, info.cellHeight);
        chafa_canvas_config_set_geometry(config, info.textColumns, info.textRows);
        chafa_canvas_config_set_work_factor(config, 0.0f);
        chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
        canvas = chafa_canvas_new(config);
        canvasMode = mode;
    }
};

SixelEncoder::SixelEncoder(char** environment) : impl_(std::make_unique<Impl>()) {
    ChafaTermDb* db = chafa_term_db_get_default();
    impl_->termInfo = chafa_term_db_detect(db, environment != nullptr ? environment : environ);
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
    chafa_term_info_supplement(impl_->termInfo, fallback);
    chafa_term_info_unref(fallback);
}

SixelEncoder::~SixelEncoder() = default;

std::string SixelEncoder::encode(const Framebuffer& framebuffer) {
    impl_->prepareCanvas(framebuffer.mode());
    const GraphicsModeInfo& info = framebuffer.info();
    // The canvas may be a little taller than the mode (9 x 14 cells on 348 rows): the
    // rest stays black.
    const int width = info.textColumns * info.cellWidth;
    const int height = info.textRows * info.cellHeight;
    std::array<std::uint32_t, 16> colours;
    for (int i = 0; i < 16; ++i) {
        const Rgb& c = kDosPalette[i];
        // RGBA bytes in memory order on a little-endian machine.
        colours[i] = c.red | (c.green << 8) | (c.blue << 16) | (0xFFu << 24);
    }
    impl_->rgba.assign(static_cast<std::size_t>(width) * height, colours[0]);
    const auto pixels = framebuffer.pixels();
    for (int y = 0; y < std::min(height, info.height); ++y) {
        for (int x = 0; x < std::min(width, info.width); ++x) {
            impl_->rgba[static_cast<std::size_t>(y) * width + x] =
                colours[pixels[static_cast<std::size_t>(y) * info.width + x] & 15];
        }
    }
    chafa_canvas_draw_all_pixels(impl_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                                 reinterpret_cast<const guint8*>(impl_->rgba.data()), width, height,
                                 width * 4);
    GString* printed = chafa_canvas_print(impl_->canvas, impl_->termInfo);
    std::string out(printed->str, printed->len);
    g_string_free(printed, TRUE);
    return out;
}

}  // namespace tvx
