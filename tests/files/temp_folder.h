// A fresh folder for one test, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/text_lines.h"

namespace tvx::test {

class TempFolder {
  public:
    // mkdtemp replaces the XXXXXX in the string it is given, so the pattern is passed as a
    // writable buffer.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tvx-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode writes line ends byte for byte.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be read comes back as "<missing>".
        return readTextFile(path_ / name).value_or("<missing>");
    }

  private:
    std::filesystem::path path_;
};

}  // namespace tvx::test
