// The comparison corpus and scripts/calibrate.sh: every design of the corpus analyses,
// and the script measures a small design against nec2c and prints its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/tmux_pane.h"
#include "platform/program_run.h"

namespace tvx::e2e {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(TVX_SOURCE_DIR) / "calibration/designs";

std::string run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                int& status, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto folder = freshFolder("calibration");
    const auto output = folder / "output";
    const ProgramOutcome outcome = runProgram(program, arguments, output, limit);
    status = outcome.started && !outcome.timedOut ? outcome.status : -1;
    std::string text = readFile(output);
    std::filesystem::remove_all(folder);
    return text;
}

TEST(Calibration, EveryCorpusDesignAnalyses) {
    std::vector<std::string> files;
    int folded = 0, tapered = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        if (entry.path().extension() != ".ANT") continue;
        files.push_back(entry.path().string());
        const char kind = entry.path().filename().string()[0];
        folded += kind == 'F';
        tapered += kind == 'T';
    }
    ASSERT_GE(files.size(), 40u);
    EXPECT_GE(folded, 10);
    EXPECT_GE(tapered, 10);
    std::vector<std::string> arguments = {"--analyze"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    int status = -1;
    const std::string out = run(binary("tvx"), arguments, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("\"error\""), std::string::npos) << out;
    std::size_t lines = 0;
    for (char c : out)
        lines += c == '\n';
    EXPECT_EQ(lines, files.size());
}

// One 2-element design through the whole script: the table holds its class and every
// figure, and the figures file the resonance found by NEC-2 and by the designer.
TEST(Calibration, ScriptMeasuresADesignAgainstNec2c) {
    const auto folder = freshFolder("calibration-csv");
    const auto figures = folder / "figures.csv";
    int status = -1;
    const std::string out =
        run("/usr/bin/env",
            {"TVX=" + binary("tvx"), std::string(TVX_SOURCE_DIR) + "/scripts/calibrate.sh", "--csv",
             figures.string(), (kCorpus / "S02E16.ANT").string()},
            status, std::chrono::seconds(120));
    ASSERT_EQ(status, 0) << out;
    for (const char* heading :
         {"Agreement with NEC-2 (nec2c) on 1 designs", "Feed resistance R", "Feed reactance X",
          "Forward gain", "F/B ratio", "Resonance (X = 0)"})
        EXPECT_NE(out.find(heading), std::string::npos) << heading << "\n" << out;
    EXPECT_NE(out.find("\nsimple                       1|"), std::string::npos) << out;
    const std::string csv = readFile(figures);
    for (const char* model : {",nec2,", ",designer,"}) {
        const std::size_t at = csv.find(model);
        ASSERT_NE(at, std::string::npos) << model << "\n" << csv;
        const std::string line = csv.substr(at, csv.find('\n', at) - at);
        // R, X, gain, F/B and the resonance, near the design's 70.2 MHz.
        const double resonance = std::stod(line.substr(line.rfind(',') + 1));
        EXPECT_NEAR(resonance, 70.2, 3.5) << line;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tvx::e2e
