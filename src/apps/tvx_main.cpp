#include <iostream>
#include <string>
#include <vector>

#include "frame/tvx_program.h"

int main(int argc, char** argv) {
    return tvx::tvxMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
