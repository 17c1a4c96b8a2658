// The two looks of the painted progress bar. Every step makes and deletes its
// own GDI+ graphics and objects on the paint device context.
#pragma once
#include <windows.h>
#include <gdiplus.h>

class SkinProgress;

void PaintDefaultLook(const SkinProgress& bar, HDC dc);
void PaintImageLook(const SkinProgress& bar, HDC dc);

void DrawTrack(const SkinProgress& bar, HDC dc);
void DrawFill(const SkinProgress& bar, HDC dc);
void DrawFillImage(const SkinProgress& bar, HDC dc);
void DrawPercentText(const SkinProgress& bar, HDC dc);

// The geometry the steps draw with, for a client area of w x h.
// position / (maximum - minimum); 0 for an empty range unless full (1).
double ProgressFraction(const SkinProgress& bar);
bool ProgressFull(const SkinProgress& bar);
// The eight points of the track's gradient path.
void TrackPoints(int w, int h, Gdiplus::Point points[8]);
// The width of both fill bands: w - 2 when full, else fraction x w, kept
// within 0..w (a wider band would only be clipped).
int FillWidth(const SkinProgress& bar, int w);
// Destination and source widths of the fill image: when full w - 2 and the
// whole image; else the fraction, kept within 0..1, of w and of the image.
void FillImageWidths(const SkinProgress& bar, int w, UINT imageWidth, int* destination, UINT* source);
// "50%": the fraction times 100, halves away from zero; "0%", never "-0%".
void FormatPercent(const SkinProgress& bar, WCHAR text[32]);
