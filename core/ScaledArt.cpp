#include "core/ScaledArt.h"
#include <string.h>

namespace {

const WCHAR* const Suffix[ArtScales] = {L"", L"@1.5x", L"@2x"};

// The index of the extension's dot in the file's own name, or the end.
int ExtensionAt(const WCHAR* path) {
    int length = lstrlenW(path), dot = length;
    for (int i = length - 1; i >= 0 && path[i] != '\\' && path[i] != '/'; --i)
        if (path[i] == '.') {
            dot = i;
            break;
        }
    return dot;
}

}  // namespace

bool ArtPath(const WCHAR* fullPath, int percent, WCHAR out[1024]) {
    int which = 0;
    while (which < ArtScales && ArtPercent[which] != percent) ++which;
    if (which == ArtScales) return false;
    int length = lstrlenW(fullPath), dot = ExtensionAt(fullPath), suffix = lstrlenW(Suffix[which]);
    if (length + suffix >= 1024) return false;
    memcpy(out, fullPath, dot * sizeof(WCHAR));
    memcpy(out + dot, Suffix[which], suffix * sizeof(WCHAR));
    memcpy(out + dot + suffix, fullPath + dot, (length - dot + 1) * sizeof(WCHAR));
    return true;
}

bool ChooseArt(const WCHAR* fullPath, int dpi, ArtChoice* choice) {
    // Tried in order: at or above the scale from the smallest up, then
    // below it from the largest down.
    int order[ArtScales], count = 0;
    for (int i = 0; i < ArtScales; ++i)
        if (ArtPercent[i] * 96 >= dpi * 100) order[count++] = i;
    for (int i = ArtScales - 1; i >= 0; --i)
        if (ArtPercent[i] * 96 < dpi * 100) order[count++] = i;
    for (int i = 0; i < count; ++i) {
        int percent = ArtPercent[order[i]];
        if (!ArtPath(fullPath, percent, choice->path)) continue;
        if (StampFile(choice->path, &choice->stamp)) {
            choice->percent = percent;
            return true;
        }
    }
    return false;
}
