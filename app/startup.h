// startup.h - the program's start-up sequence, main loop and shut-down.
#pragma once

// With "--help" (or "-h") as the first argument prints the usage (usage.h) and returns 0. Otherwise opens the
// toolkit, loads prizma.led, registers the named callbacks, checks the description's contract (the elements
// "main" a dialog, "topmsg" a label, "datascreen" a GL canvas and "heightval" a text, and every
// callback name it uses one the program registers, with the signature its attribute calls), binds the
// elements, maps and shows the main dialog centred, opens the model file named by the first argument (if
// any) as Ctrl+O would, and runs until a callback closes the loop. Returns the process's exit code: 0 after
// the main loop, 1 when the description cannot be loaded or breaks its contract (after the alarm "Erro no
// arquivo prizma.led!" that says why), or when there is no display. The toolkit fits a size beyond the screen
// into it.
int runPrizma(int* argc, char*** argv);
