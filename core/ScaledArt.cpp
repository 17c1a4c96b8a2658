#include "core/ScaledArt.h"
#include <new>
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

// The scales tried, best first.
int Order(int dpi, int order[ArtScales]) {
    int count = 0;
    for (int i = 0; i < ArtScales; ++i)
        if (ArtPercent[i] * 96 >= dpi * 100) order[count++] = i;
    for (int i = ArtScales - 1; i >= 0; --i)
        if (ArtPercent[i] * 96 < dpi * 100) order[count++] = i;
    return count;
}

bool FolderWritten(const WCHAR* fullPath, FILETIME* written) {
    WCHAR folder[1024];
    int end = lstrlenW(fullPath);
    while (end > 0 && fullPath[end - 1] != '\\' && fullPath[end - 1] != '/') --end;
    if (end <= 0) return false;
    memcpy(folder, fullPath, end * sizeof(WCHAR));
    folder[end] = 0;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(folder, GetFileExInfoStandard, &data)) return false;
    *written = data.ftLastWriteTime;
    return true;
}

}  // namespace

bool PathCopy::Set(const WCHAR* value) {
    if (Names(value)) return true;
    delete[] path;
    int length = lstrlenW(value);
    path = new (std::nothrow) WCHAR[length + 1];
    if (!path) return false;
    memcpy(path, value, (length + 1) * sizeof(WCHAR));
    return true;
}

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
    int order[ArtScales], count = Order(dpi, order);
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

bool ChooseArtAgain(const WCHAR* fullPath, int dpi, ArtMemo* memo, ArtChoice* choice) {
    int order[ArtScales];
    Order(dpi, order);
    if (memo->held && memo->named.Names(fullPath) && memo->dpi == dpi) {
        // Nothing the scale prefers can appear beside the best choice; for
        // another one the folder tells whether a file came or went.
        FILETIME written;
        bool unchanged = memo->percent == ArtPercent[order[0]] ||
                         (FolderWritten(fullPath, &written) && CompareFileTime(&written, &memo->folderWritten) == 0);
        if (unchanged && ArtPath(fullPath, memo->percent, choice->path) && StampFile(choice->path, &choice->stamp)) {
            choice->percent = memo->percent;
            return true;
        }
    }
    // The folder's time from before the look-ups: a file added meanwhile
    // makes the next paint look again.
    FILETIME before = {0, 0};
    bool folder = FolderWritten(fullPath, &before);
    memo->held = ChooseArt(fullPath, dpi, choice);
    if (!memo->held) return false;
    // Without memory for the name the choice is made again at every paint.
    if (!memo->named.Set(fullPath)) memo->held = false;
    memo->dpi = dpi;
    memo->percent = choice->percent;
    memo->folderWritten = before;
    if (choice->percent != ArtPercent[order[0]] && !folder) memo->held = false;
    return true;
}

int SpritePercent(int dpi) { return dpi <= 96 ? 100 : (dpi * 100 + 48) / 96; }
