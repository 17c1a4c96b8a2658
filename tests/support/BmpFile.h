// A one-colour 24-bit BMP file, for the dialogs' background.
#pragma once
#include <windows.h>
#include <string>

void WriteSolidBmp(const std::string& path, int width, int height, COLORREF color);
