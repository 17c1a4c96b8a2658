// A raster font that GDI+ refuses, as it refuses the System font that a fresh
// paint DC holds on Windows. Wine's own System font is TrueType, and Wine has
// TrueType fonts under the names of all its raster ones, which GDI+ would
// take instead: so this is Wine's raster System font under a name of its own,
// "Raster", loaded for this process only.
#pragma once
#include <windows.h>
#include <string>

class RasterFont {
public:
    RasterFont();
    ~RasterFont();
    RasterFont(const RasterFont&) = delete;
    RasterFont& operator=(const RasterFont&) = delete;
    // Whether `dc` holds a font that is not TrueType or OpenType.
    static bool HoldsRasterFont(HDC dc);
    HFONT font;  // null when the font file could not be made

private:
    std::string path;
};
