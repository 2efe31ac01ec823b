// tvxsetup: prepares the current folder for tvx (TVXD.INF, TVX.COL when missing, TVX.DOC).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "setup/help_file.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
    tvx::letWritesFailAtFileSizeLimit();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // current_path is asked through an error_code, so a failure to get the folder throws nothing
    // and the relative "." is used instead.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) folder = ".";
    // Help-file candidates come from runningProgramFolder(), not from the current folder that
    // setup prepares.
    return tvx::runSetup(arguments, folder, std::cin, std::cout, std::cerr,
                         tvx::helpFileCandidates(tvx::runningProgramFolder()));
}
