// The real mouse and keyboard: xdotool on the test display (Wine starts Unix
// programs given by a Unix path).
#pragma once
#include <windows.h>
#include <string>

// Runs `xdotool ARGS` and waits for it, pumping this thread's messages so
// that its windows see the input; then pumps for `settleMs`.
void Xdo(const std::string& args, int settleMs = 150);
// Starts `xdotool ARGS` without waiting (for input into a modal loop that the
// test is about to enter). Close the handle when done.
HANDLE XdoAsync(const std::string& args);
// Dispatches this thread's messages for `ms` milliseconds.
void PumpFor(int ms);
// Moves the real pointer to a point in screen coordinates.
void MoveMouse(int x, int y);
// The centre of a window in screen coordinates.
POINT WindowCentre(HWND hwnd);
