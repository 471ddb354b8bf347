// startup.h - the program's start-up sequence, main loop and shut-down.
#pragma once

// With "--help" (or "-h") as the first argument prints the usage (usage.h) and returns 0. Otherwise opens the
// toolkit, loads prizma.led, binds the named elements and callbacks, shows the main dialog centred, opens the
// model file named by the first argument (if any) as Ctrl+O would, and runs until a callback closes the loop.
// Returns the process's exit code: 0 after the main loop, 1 when the description cannot be loaded or lacks one
// of the named elements (or there is no display).
int runPrizma(int* argc, char*** argv);
