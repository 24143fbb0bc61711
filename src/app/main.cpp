// pairpath: the game. See --help.
#include "app/AppOptions.h"
#include "app/Application.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::AppOptions::Parse(argc, argv, &exitCode);
    if (!options) return exitCode;
#ifdef __EMSCRIPTEN__
    // The browser runs the game's frames after main returns: the game outlives it.
    return (new app::Application(std::move(*options)))->Run();
#else
    return app::Application(std::move(*options)).Run();
#endif
}
