// The real mouse and keyboard: xdotool on the test display (Wine starts Unix
// programs given by a Unix path).
#pragma once
#include <windows.h>
#include <string>

// Runs `xdotool ARGS` and waits for it, pumping this thread's messages so
// that its windows see the input. What the input does may come later: wait
// for it (support/WaitUntil.h).
void Xdo(const std::string& args);
// Runs `xdotool ARGS` and answers what it printed.
std::string XdoOutput(const std::string& args);
// Starts `xdotool ARGS` without waiting (for input into a modal loop that the
// test is about to enter). Close the handle when done.
HANDLE XdoAsync(const std::string& args);
// Dispatches this thread's messages for `ms` milliseconds.
void PumpFor(int ms);
// Moves the real pointer to a point in screen coordinates; over a window of
// this thread, or while one has the capture, until that window saw it there.
void MoveMouse(int x, int y);
// Presses or releases the real left button, until this thread took it. A
// press is never taken for the second of a double click.
void MouseDown();
void MouseUp();
// Drags with the real left button from (x, y) on screen, 20 right and 10
// down, then to 60 right and 40 down, and releases, where the press starts the
// platform's move loop for the top-level window `moved`. The loop drops what
// comes before it runs or after the button is up, so each step waits until
// `moved` shows the one before: the loop holds the mouse, the window moved.
// From `moved`'s own thread the steps go from a second one while this one
// pumps.
void DragWindow(HWND moved, int x, int y);
// Whether keys typed now reach this top-level window: it is Wine's foreground
// window and X has the focus on it or on no window. Keys typed before a new
// window got it are lost.
bool HasKeyboardFocus(HWND top);
// The centre of a window in screen coordinates.
POINT WindowCentre(HWND hwnd);
