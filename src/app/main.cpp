#include <SDL_main.h>  // on Android, SDL's activity calls this main as SDL_main

#include "app/App.h"

int main(int argc, char** argv) { return app::App::Run(argc, argv); }
