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
using VglDrawFunc = void (*)(void* data); // what DrawNow calls inside the current frame
