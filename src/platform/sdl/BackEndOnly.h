#pragma once
// The SDL and OpenGL back end belongs to the executable and its window tests. Game code draws
// through the platform's render and UI layers and never sees the back end.
#ifdef KESTRUNE_GAME_CODE
#error "game code cannot include the SDL back end: use the platform's render and UI layers"
#endif
