// Image files for tests, written as 24-bit BMPs so that every pixel is exact.
#pragma once
#include <windows.h>
#include <functional>
#include <string>

typedef std::function<COLORREF(int x, int y)> PixelFn;

std::string BmpBytes(int width, int height, const PixelFn& pixel);

// Five frames of solid colours, each `frameHeight` rows, stacked top to
// bottom, then `extraRows` rows of `extraColor`.
std::string SpriteBmp(int width, int frameHeight, const COLORREF colors[5], int extraRows = 0,
                      COLORREF extraColor = RGB(255, 0, 255));

// Four solid quadrants: top-left, top-right, bottom-left, bottom-right.
std::string QuadrantBmp(int width, int height, const COLORREF colors[4]);

// A file of one colour.
void WriteSolidBmp(const std::string& path, int width, int height, COLORREF color);

// Images written by GDI+, which must be running. False when GDI+ cannot
// encode or write the file.
// A JPEG with a gradient and coloured spots, detailed enough to cost a real
// decode.
bool WriteDetailedJpeg(const std::string& path, int width, int height);
// A PNG sprite of five frames, each an anti-aliased rounded rectangle in a
// colour of its own on a transparent ground, so that its edges have alpha.
bool WriteSpritePng(const std::string& path, int width, int frameHeight);
// A 32-bit PNG whose every pixel `pixel` gives (ARGB, not premultiplied).
bool WriteArgbPng(const std::string& path, int width, int height, const std::function<DWORD(int x, int y)>& pixel);
// A PNG of a horizontal gradient between two colours, half transparent where
// `alpha` is below 255.
bool WriteGradientPng(const std::string& path, int width, int height, COLORREF from, COLORREF to, int alpha = 255);
// A PNG of one colour written without GDI+, so that its size can be far
// beyond what can be decoded: 24-bit black, or of one bit a pixel in
// palette colour `color`. Its data is runs of zeros, so a 10000 x 10000
// file is some 2 MB and a 30000 x 30000 one-bit file 0.7 MB.
std::string SolidPngBytes(int width, int height, bool oneBit, COLORREF color = RGB(0, 0, 0));
