// Decoded images shared by every window and thread: a file's, kept while its
// size and times stay the same; the plug-in's own sprites, for the whole run.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "core/Lock.h"

// A file's size and times at one moment. A file replaced, rewritten or made
// again has another, unless it was rewritten in place to the same size
// within one tick of the file system's clock.
struct FileStamp {
    DWORD sizeLow, sizeHigh;
    FILETIME written, created;
};
bool SameStamp(const FileStamp& a, const FileStamp& b);
// One GetFileAttributesEx; false when there is no such file.
bool StampFile(const WCHAR* path, FileStamp* stamp);

// Decodes kept in all stay under this; the least recently used go first.
const size_t KeptImageCap = 64 * 1024 * 1024;
// A larger decode is used and dropped: what stays is what was drawn from it.
const size_t LargestKeptImage = KeptImageCap / 4;

// Larger images are refused before they are decoded: GDI+ under Wine
// decodes and draws a picture whole, and one of 100 million pixels takes
// hundreds of megabytes it may not give back, or fails inside GDI+.
const unsigned long long LargestDecodedPixels = 16 * 1024 * 1024;
// The width and height a PNG, BMP, GIF or JPEG file's bytes state; false
// for another format or bytes too short to tell.
bool StatedImageSize(const BYTE* bytes, size_t length, UINT* width, UINT* height);

struct StoredImage;

// One drawing's hold on a decoded image; let go by the destructor.
class ImageHold {
public:
    ImageHold() : entry(nullptr) {}
    ~ImageHold();
    ImageHold(const ImageHold&) = delete;
    ImageHold& operator=(const ImageHold&) = delete;

    // The file's image, for a file whose stamp is `now`: the kept one while
    // its stamp matches, else decoded again. False when it cannot be read or
    // decoded. `fullPath` is the store's key.
    bool TakeFile(const WCHAR* fullPath, const FileStamp& now);
    // One of the plug-in's own sprites (core/BuiltInArt.h) at `percent`,
    // drawn at its first use in a run. False for no such sprite.
    bool TakeBuiltInArt(int id, int percent = 100);

    // Lets go of the image now.
    void Release();

    Gdiplus::GpImage* Image() const;
    // What was decoded: its stamp (zero for built-in art) and size.
    const FileStamp& Stamp() const;
    UINT Width() const;
    UINT Height() const;
    // Held while drawing from the image: GDI+ lets one thread at a time use it.
    Lock& DrawingLock() const;

private:
    StoredImage* entry;
};

// Lets go of every kept image (DllUnInitalize, the host's unload). An image
// a paint holds at that moment goes when the paint lets it go.
void ReleaseImageStore();
// The bytes the store keeps now, counted as decoded pixels and file bytes.
size_t KeptImageBytes();

// Guards the store's list and totals; never held while decoding or drawing.
extern Lock ImageStoreLock;
