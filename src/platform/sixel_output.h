// Graphics screens as sixel images, encoded by libchafa.
#pragma once

#include <memory>
#include <string>

#include "platform/framebuffer.h"

namespace tvx {

class SixelEncoder {
  public:
    // `environment` (a null-terminated list of NAME=value texts, or null for this
    // process's own) picks the terminal whose sixel sequences are used; libchafa's
    // generic ones fill in what it lacks.
    explicit SixelEncoder(char** environment = nullptr);
    ~SixelEncoder();
    SixelEncoder(const SixelEncoder&) = delete;
    SixelEncoder& operator=(const SixelEncoder&) = delete;

    // The whole framebuffer, pixel for pixel, as one sixel image.
    std::string encode(const Framebuffer& framebuffer);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tvx
