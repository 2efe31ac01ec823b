// A folder of its own for each test, holding the colour file tvxcolor works on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "colour_setup/colour_setup_program.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace tvx {

// Data 14, prompt 11, titles 13, text 10, background 1, border 9, highlight 0 on 7.
inline const std::string kSampleColourFile =
    " 14 \r\n 11 \r\n 13 \r\n 10 \r\n 1 \r\n 9 \r\n 0 \r\n 7 \r\n";

class ColourSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("tvx_colour_setup_") + test->test_suite_name() + "_" + test->name();
        for (char& c : name) {
            if (c == '/') c = '_';  // parameterised tests have slashes in their names
        }
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path file() const { return folder_ / "TVX.COL"; }
    void writeFile(const std::string& text) const {
        std::ofstream(file(), std::ios::binary) << text;
    }
    std::string fileText() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the program until it ends; the script must end it (Esc, Ctrl+C or F1).
    ColourSetupOutcome run(std::vector<std::string> keys) {
        ScriptedKeyboard keyboard(std::move(keys));
        return runColorSetup(screen_, keyboard, file());
    }
    // Runs the program until the script is used up, leaving its screen to look at.
    void runUntilScriptEnds(std::vector<std::string> keys) {
        ScriptedKeyboard keyboard(std::move(keys));
        EXPECT_THROW(runColorSetup(screen_, keyboard, file()), ScriptExhausted);
    }

    std::filesystem::path folder_;
    TextScreen screen_;
};

}  // namespace tvx
