// TVX_PRINTER for the length of one test.
#pragma once

#include <stdlib.h>

#include <string>

namespace tvx::test {

class PrinterSetting {
  public:
    explicit PrinterSetting(const std::string& value) { ::setenv("TVX_PRINTER", value.c_str(), 1); }
    ~PrinterSetting() { ::unsetenv("TVX_PRINTER"); }
    PrinterSetting(const PrinterSetting&) = delete;
    PrinterSetting& operator=(const PrinterSetting&) = delete;
};

}  // namespace tvx::test
