// Art by scale: beside a script's image `name.ext`, the files
// `name@1.5x.ext` and `name@2x.ext` hold the same art for 150 % and 200 %.
#pragma once
#include <windows.h>
#include "core/ImageStore.h"

// The scales art is made for, in percent, and the name each one has.
const int ArtScales = 3;
const int ArtPercent[ArtScales] = {100, 150, 200};

// A full path kept to tell later whether a path names the same file: the
// whole path, in any case, as the store keys its images.
class PathCopy {
public:
    PathCopy() : path(nullptr) {}
    ~PathCopy() { delete[] path; }
    PathCopy(const PathCopy&) = delete;
    PathCopy& operator=(const PathCopy&) = delete;
    // False without memory for the copy: it then names nothing.
    bool Set(const WCHAR* value);
    bool Names(const WCHAR* value) const { return path && lstrcmpiW(path, value) == 0; }

private:
    WCHAR* path;
};

// The file that is drawn for a window at `dpi`.
struct ArtChoice {
    WCHAR path[1024];
    FileStamp stamp;
    int percent;  // what the chosen file was made for
};

// The smallest art at or above the window's scale, else the largest below
// it, of those that exist now. Without @ files that is the named file, found
// with the one look-up a paint made before. False when none exists.
bool ChooseArt(const WCHAR* fullPath, int dpi, ArtChoice* choice);

// A picture's last choice: tried first at the next paint. While the folder
// is unchanged (no file added, removed or renamed in it), the chosen file
// stays the choice as long as it is there, so a paint looks up the folder
// and that file only; when the choice is the first the scale prefers, the
// file alone, as without @ files.
struct ArtMemo {
    ArtMemo() : held(false) {}
    bool held;
    PathCopy named;  // the named file's full path
    int dpi, percent;
    FILETIME folderWritten;
};
bool ChooseArtAgain(const WCHAR* fullPath, int dpi, ArtMemo* memo, ArtChoice* choice);

// The name of the art for `percent` beside `fullPath`; false when it does
// not fit.
bool ArtPath(const WCHAR* fullPath, int percent, WCHAR out[1024]);

// The plug-in's own sprites are drawn at the window's scale: its DPI in
// percent of 96, and never below 100.
int SpritePercent(int dpi);
