/*
 * Makes a private copy of a system raster font under another face name and loads it for this
 * process. The constructor reads, renames, writes and registers in turn, and stops with a null
 * `font` if a step fails; the destructor undoes whatever was reached.
 */
#include "support/RasterFont.h"
#include <string.h>
#include "support/TempDir.h"

static const char* const WineSystemFont = "Z:\\usr\\share\\wine\\fonts\\vgasys.fon";

RasterFont::RasterFont() : font(nullptr) {
    // An unreadable file gives an empty string, so nothing is renamed and `path` stays empty.
    std::string bytes = ReadFileBytes(WineSystemFont);
    // The face name, in the font and in its directory: same length, so
    // nothing else moves.
    int renamed = 0;
    for (size_t at = bytes.find("System"); at != std::string::npos; at = bytes.find("System", at + 6)) {
        bytes.replace(at, 6, "Raster");
        ++renamed;
    }
    if (!renamed) return;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // The process id keeps test processes running side by side from sharing a file.
    path = std::string(folder) + "pomerel-raster-" + std::to_string(GetCurrentProcessId()) + ".fon";
    WriteFileBytes(path, bytes);
    if (!AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr)) return;
    font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Raster");
}

RasterFont::~RasterFont() {
    if (font) DeleteObject(font);
    // `path` is set before the font is registered, so the file is deleted even when registration
    // failed.
    if (path.empty()) return;
    RemoveFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
    DeleteFileA(path.c_str());
}

bool RasterFont::HoldsRasterFont(HDC dc) {
    TEXTMETRICA metrics;
    return GetTextMetricsA(dc, &metrics) && !(metrics.tmPitchAndFamily & TMPF_TRUETYPE) &&
           !(metrics.tmPitchAndFamily & TMPF_VECTOR);
}
