// VglCallbacks.h - the signatures of the application callbacks and idle tasks of the view library.
//
// Every callback takes the user data given at registration as its last argument. Positions are normalised
// canvas coordinates (x 0 left .. 1 right, y 0 bottom .. 1 top); sizes are pixels.
#pragma once

using VglReshapeFunc = void (*)(int width, int height, void* data);
using VglRedrawFunc = void (*)(void* data); // pre-redraw, redraw and post-redraw stages
using VglKeyboardFunc = void (*)(int key, int pressed, float x, float y, void* data);
using VglMouseButtonFunc = void (*)(int button, int pressed, float x, float y, void* data);
using VglMouseMotionFunc = void (*)(int button, float x, float y, void* data);
using VglEnterLeaveFunc = void (*)(int entered, void* data);
using VglWheelFunc = void (*)(float delta, float x, float y, void* data);
using VglRedrawRequestFunc = int (*)(void* data); // its result is what PostRedraw returns
using VglIdleFunc = void (*)(void* data);

// Idle task modes (AddIdle). Any value above VGL_IDLE_UNTIL_INPUT runs like VGL_IDLE_REPEAT.
constexpr int VGL_IDLE_FINISHED = 0;    // dropped at the end of the idle pass
constexpr int VGL_IDLE_ONCE = 1;        // runs at the next idle pass only
constexpr int VGL_IDLE_UNTIL_INPUT = 2; // runs at every pass until the next key or button press on the canvas
constexpr int VGL_IDLE_REPEAT = 3;      // runs at every pass until removed
using VglDrawFunc = void (*)(void* data); // what DrawNow calls inside the current frame
