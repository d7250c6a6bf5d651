package org.tidyhouse.game;

import org.libsdl.app.SDLActivity;

/** SDL's activity with the game's libraries: the game itself is libmain.so. */
public class TidyHouseActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
