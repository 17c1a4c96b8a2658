// The painted progress bar: what its paint reads, and its two looks. Every
// step makes and deletes its own GDI+ graphics and objects on the paint
// device context.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "controls/ParentBeneath.h"
#include "core/OwnedText.h"
#include "core/Picture.h"
#include "core/SkinWindow.h"

enum ProgressLook { DefaultLook, ImageLook };

// What the paint reads of a bar (SkinProgress is one): the stock control's
// range and position as last read, and the look.
class ProgressBar : public SkinWindow {
public:
    ProgressBar();

    int minimum;
    int maximum;
    int position;
    OwnedText backgroundFile;
    OwnedText fillFile;
    ProgressLook look;
    DWORD percentColor;  // ARGB; no alpha: no percentage
    // The image look's two pictures at the bar's size, as the last paint
    // drew them; the paint is a const view of the bar otherwise.
    mutable KeptPicture backgroundPicture;
    mutable KeptPicture fillPicture;
    mutable BeneathBitmap beneath;
};

void PaintDefaultLook(const ProgressBar& bar, HDC dc);
void PaintImageLook(const ProgressBar& bar, HDC dc);

void DrawTrack(const ProgressBar& bar, HDC dc);
void DrawFill(const ProgressBar& bar, HDC dc);
void DrawFillImage(const ProgressBar& bar, HDC dc);
void DrawPercentText(const ProgressBar& bar, HDC dc);

// The geometry the steps draw with, for a client area of w x h.
// position / (maximum - minimum); 0 for an empty range unless full (1).
double ProgressFraction(const ProgressBar& bar);
bool ProgressFull(const ProgressBar& bar);
// The eight points of the track's gradient path.
void TrackPoints(int w, int h, Gdiplus::Point points[8]);
// The width of both fill bands: w - 2 when full, else fraction x w, kept
// within 0..w (a wider band would only be clipped).
int FillWidth(const ProgressBar& bar, int w);
// Destination and source widths of the fill image: when full w - 2 and the
// whole image; else the fraction, kept within 0..1, of w and of the image.
void FillImageWidths(const ProgressBar& bar, int w, UINT imageWidth, int* destination, UINT* source);
// "50%": the fraction times 100, halves away from zero; "0%", never "-0%".
void FormatPercent(const ProgressBar& bar, WCHAR text[32]);
