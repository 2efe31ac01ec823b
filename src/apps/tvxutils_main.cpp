// tvxutils: baluns, gamma match and feed-line lengths for a given frequency.
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "utilities/utilities_command_line.h"

int main(int argc, char** argv) {
    tvx::letWritesFailAtFileSizeLimit();
    return tvx::tvxutilsMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
