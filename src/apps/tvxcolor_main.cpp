// tvxcolor: chooses the eight screen colours of tvx and writes them to TVX.COL.
#include <iostream>
#include <string>
#include <vector>

#include "colour_setup/colour_setup_command_line.h"
#include "platform/file_size_limit.h"

int main(int argc, char** argv) {
    tvx::letWritesFailAtFileSizeLimit();
    return tvx::tvxcolorMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
