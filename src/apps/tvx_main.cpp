/*
 * After letWritesFailAtFileSizeLimit, returns tvxMain's status for the arguments after the program
 * name, with cout and cerr.
 */
#include <iostream>
#include <string>
#include <vector>

#include "frame/tvx_program.h"
#include "platform/file_size_limit.h"

int main(int argc, char** argv) {
    tvx::letWritesFailAtFileSizeLimit();
    return tvx::tvxMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
