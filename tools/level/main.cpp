/*
 * Passes the arguments without the program name to LevelTool and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "level/LevelTool.h"

int main(int argc, char** argv) {
    return LevelTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
