// The dots per inch the process is given for the screen.
#pragma once

// LOGPIXELSY of the screen: what the system scales fonts and dialog units
// by. A process without the DPI-aware manifest entry is told 96 while
// Windows stretches its windows; 96 when the screen cannot be asked.
int ScreenDpi();

// A length of a 96 DPI layout at the screen's DPI, rounded; unchanged at 96
// or less.
int ScaleToScreen(int pixels);
