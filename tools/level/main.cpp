/*
 * Starts the engine, then returns what LevelTool::Run makes of the arguments after the program
 * name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "level/LevelTool.h"

int main(int argc, char** argv) {
    engine::Engine::Start();
    return LevelTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
