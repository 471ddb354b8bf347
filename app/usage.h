// usage.h - what `prizma --help` prints: the command line and the keys.
#pragma once

const char* viewerUsage();
// True when the arguments ask for the usage (a first argument "--help" or "-h").
bool wantsUsage(int argc, char** argv);
