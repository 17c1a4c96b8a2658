#include <new>
#include "core/ImageStore.h"
#include <string.h>
#include "core/ImageFile.h"
#include "core/BuiltInArt.h"

using namespace Gdiplus::DllExports;

struct StoredImage {
    StoredImage* newer;
    StoredImage* older;
    WCHAR* path;  // null for built-in art
    int builtInSprite;  // and its scale in percent, above the low 16 bits
    FileStamp stamp;
    Gdiplus::GpImage* image;
    IStream* stream;  // the bytes it was decoded from, which GDI+ may read again
    UINT width, height;
    size_t bytes;
    volatile LONG holds;  // the store's own while listed, and one per drawing
    bool listed;
    Lock drawing;

    StoredImage()
        : newer(nullptr), older(nullptr), path(nullptr), builtInSprite(0), image(nullptr), stream(nullptr), width(0),
          height(0), bytes(0), holds(1), listed(false) {
        memset(&stamp, 0, sizeof(stamp));
    }
    ~StoredImage() {
        if (image) GdipDisposeImage(image);
        if (stream) stream->Release();  // frees the bytes too
        delete[] path;
    }
};

namespace {

// Most recently used first; guarded by ImageStoreLock.
StoredImage* g_newest = nullptr;
StoredImage* g_oldest = nullptr;
size_t g_keptBytes = 0;

void Unlink(StoredImage* e) {
    (e->newer ? e->newer->older : g_newest) = e->older;
    (e->older ? e->older->newer : g_oldest) = e->newer;
    e->newer = e->older = nullptr;
    e->listed = false;
    g_keptBytes -= e->bytes;
}

void PushNewest(StoredImage* e) {
    e->older = g_newest;
    e->newer = nullptr;
    (g_newest ? g_newest->newer : g_oldest) = e;
    g_newest = e;
    e->listed = true;
    g_keptBytes += e->bytes;
}

// Under the lock: the entry becomes the newest and gets one more hold.
StoredImage* Use(StoredImage* e) {
    Unlink(e);
    PushNewest(e);
    InterlockedIncrement(&e->holds);
    return e;
}

// Without the lock: disposing of an image may take a while.
void LetGo(StoredImage* e) {
    if (e && InterlockedDecrement(&e->holds) == 0) delete e;
}

// Unlinked entries, chained through `older`, to let go of after the lock.
void LetGoAll(StoredImage* chain) {
    while (chain) {
        StoredImage* next = chain->older;
        LetGo(chain);
        chain = next;
    }
}

StoredImage* FindFile(const WCHAR* path) {
    for (StoredImage* e = g_newest; e; e = e->older)
        if (e->path && lstrcmpiW(e->path, path) == 0) return e;
    return nullptr;
}

StoredImage* FindSprite(int id) {
    for (StoredImage* e = g_newest; e; e = e->older)
        if (!e->path && e->builtInSprite == id) return e;
    return nullptr;
}

void StampFromInformation(const BY_HANDLE_FILE_INFORMATION& info, FileStamp* stamp) {
    stamp->sizeLow = info.nFileSizeLow;
    stamp->sizeHigh = info.nFileSizeHigh;
    stamp->written = info.ftLastWriteTime;
    stamp->created = info.ftCreationTime;
}

// The file's bytes in a stream of their own, so that no image keeps the file
// open: the script may replace or delete it while its image is kept. The
// stamp is the open file's, so it tells exactly what was read.
bool ReadFileStream(const WCHAR* path, IStream** stream, FileStamp* stamp) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    // An empty file is no image; one of a gigabyte is none the plug-in can keep.
    bool ok = GetFileInformationByHandle(file, &info) && !info.nFileSizeHigh && info.nFileSizeLow &&
              info.nFileSizeLow < 0x40000000;
    HGLOBAL block = ok ? GlobalAlloc(GMEM_MOVEABLE, info.nFileSizeLow) : nullptr;
    if (block) {
        void* bytes = GlobalLock(block);
        DWORD read = 0;
        ok = bytes && ReadFile(file, bytes, info.nFileSizeLow, &read, nullptr) && read == info.nFileSizeLow;
        GlobalUnlock(block);
    }
    CloseHandle(file);
    if (!block) return false;
    if (!ok || CreateStreamOnHGlobal(block, TRUE, stream) != S_OK) {
        GlobalFree(block);
        return false;
    }
    StampFromInformation(info, stamp);
    return true;
}

UINT BigEndian(const BYTE* at, int count) {
    UINT value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | at[i];
    return value;
}

// An image the store cannot draw: refused before GDI+ sees it.
bool TooLarge(IStream* stream) {
    HGLOBAL block = nullptr;
    if (GetHGlobalFromStream(stream, &block) != S_OK) return false;
    const BYTE* bytes = (const BYTE*)GlobalLock(block);
    if (!bytes) return false;
    UINT width = 0, height = 0;
    bool stated = StatedImageSize(bytes, GlobalSize(block), &width, &height);
    GlobalUnlock(block);
    return stated && (unsigned long long)width * height > LargestDecodedPixels;
}

// Counted as decoded 32-bit pixels and the file's bytes.
size_t Cost(UINT width, UINT height, const FileStamp& stamp) {
    unsigned long long bytes = (unsigned long long)width * height * 4 + stamp.sizeLow;
    return bytes > 0x7FFFFFFF ? 0x7FFFFFFF : (size_t)bytes;
}

// Under the lock: lists a new entry, dropping the same key's older one and
// then the least recently used files until the total fits. What was
// unlinked is chained for LetGoAll.
StoredImage* List(StoredImage* fresh, StoredImage* older) {
    StoredImage* chain = nullptr;
    if (older) {
        Unlink(older);
        older->older = chain;
        chain = older;
    }
    InterlockedIncrement(&fresh->holds);
    PushNewest(fresh);
    StoredImage* e = g_oldest;
    while (g_keptBytes > KeptImageCap && e) {
        StoredImage* newer = e->newer;
        // The plug-in's own sprites are a few kilobytes and stay.
        if (e != fresh && e->path) {
            Unlink(e);
            e->older = chain;
            chain = e;
        }
        e = newer;
    }
    return chain;
}

}  // namespace

bool StatedImageSize(const BYTE* b, size_t length, UINT* width, UINT* height) {
    if (length >= 24 && memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0 && memcmp(b + 12, "IHDR", 4) == 0) {
        *width = BigEndian(b + 16, 4);
        *height = BigEndian(b + 20, 4);
        return true;
    }
    if (length >= 26 && b[0] == 'B' && b[1] == 'M') {
        UINT header = b[14] | b[15] << 8;
        if (header == 12) {
            *width = b[18] | b[19] << 8;
            *height = b[20] | b[21] << 8;
        } else {
            int w = (int)(b[18] | b[19] << 8 | b[20] << 16 | (UINT)b[21] << 24);
            int h = (int)(b[22] | b[23] << 8 | b[24] << 16 | (UINT)b[25] << 24);
            *width = w < 0 ? 0u - (UINT)w : (UINT)w;
            *height = h < 0 ? 0u - (UINT)h : (UINT)h;  // top-down
        }
        return true;
    }
    if (length >= 10 && memcmp(b, "GIF8", 4) == 0) {
        *width = b[6] | b[7] << 8;
        *height = b[8] | b[9] << 8;
        return true;
    }
    if (length >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        // The first frame header among the markers.
        size_t at = 2;
        while (at + 9 < length && b[at] == 0xFF) {
            BYTE marker = b[at + 1];
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            UINT size = BigEndian(b + at + 2, 2);
            bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                *height = BigEndian(b + at + 5, 2);
                *width = BigEndian(b + at + 7, 2);
                return true;
            }
            if (size < 2) return false;
            at += 2 + size;
        }
    }
    return false;
}

bool SameStamp(const FileStamp& a, const FileStamp& b) { return memcmp(&a, &b, sizeof(a)) == 0; }

bool StampFile(const WCHAR* path, FileStamp* stamp) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return false;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    stamp->sizeLow = data.nFileSizeLow;
    stamp->sizeHigh = data.nFileSizeHigh;
    stamp->written = data.ftLastWriteTime;
    stamp->created = data.ftCreationTime;
    return true;
}

ImageHold::~ImageHold() { LetGo(entry); }

void ImageHold::Release() {
    LetGo(entry);
    entry = nullptr;
}

Gdiplus::GpImage* ImageHold::Image() const { return entry ? entry->image : nullptr; }
const FileStamp& ImageHold::Stamp() const { return entry->stamp; }
UINT ImageHold::Width() const { return entry ? entry->width : 0; }
UINT ImageHold::Height() const { return entry ? entry->height : 0; }
Lock& ImageHold::DrawingLock() const { return entry->drawing; }

bool ImageHold::TakeFile(const WCHAR* fullPath, const FileStamp& now) {
    LetGo(entry);
    entry = nullptr;
    StoredImage* stale = nullptr;
    {
        Locked locked(ImageStoreLock);
        StoredImage* kept = FindFile(fullPath);
        if (kept && SameStamp(kept->stamp, now)) {
            entry = Use(kept);
            return true;
        }
        if (kept) {
            Unlink(kept);
            stale = kept;
        }
    }
    LetGo(stale);
    // Decoded without the lock: other paints go on meanwhile.
    StoredImage* fresh = new (std::nothrow) StoredImage;
    if (!fresh) return false;
    size_t length = lstrlenW(fullPath);
    fresh->path = new (std::nothrow) WCHAR[length + 1];
    if (!fresh->path || !ReadFileStream(fullPath, &fresh->stream, &fresh->stamp) || TooLarge(fresh->stream) ||
        GdipLoadImageFromStream(fresh->stream, &fresh->image) != Gdiplus::Ok) {
        fresh->image = nullptr;
        delete fresh;
        return false;
    }
    memcpy(fresh->path, fullPath, (length + 1) * sizeof(WCHAR));
    ImageSize(fresh->image, &fresh->width, &fresh->height);
    fresh->bytes = Cost(fresh->width, fresh->height, fresh->stamp);
    entry = fresh;
    if (fresh->bytes > LargestKeptImage) return true;
    StoredImage* chain;
    {
        Locked locked(ImageStoreLock);
        // Another thread may have decoded the same file meanwhile: this one
        // is at least as new.
        chain = List(fresh, FindFile(fullPath));
    }
    LetGoAll(chain);
    return true;
}

bool ImageHold::TakeBuiltInArt(int id, int percent) {
    LetGo(entry);
    entry = nullptr;
    // One entry per sprite and scale.
    int key = id | percent << 16;
    {
        Locked locked(ImageStoreLock);
        if (StoredImage* kept = FindSprite(key)) {
            entry = Use(kept);
            return true;
        }
    }
    Gdiplus::GpBitmap* drawn = DrawBuiltInSprite(id, percent);
    if (!drawn) return false;
    StoredImage* fresh = new (std::nothrow) StoredImage;
    if (!fresh) {
        GdipDisposeImage((Gdiplus::GpImage*)drawn);
        return false;
    }
    fresh->builtInSprite = key;
    fresh->image = (Gdiplus::GpImage*)drawn;
    ImageSize(fresh->image, &fresh->width, &fresh->height);
    fresh->bytes = Cost(fresh->width, fresh->height, fresh->stamp);
    StoredImage* chain;
    {
        Locked locked(ImageStoreLock);
        StoredImage* kept = FindSprite(key);
        if (kept) {
            // Drawn by another thread meanwhile: that one stays.
            entry = Use(kept);
            chain = fresh;
            fresh->older = nullptr;
        } else {
            entry = fresh;
            chain = List(fresh, nullptr);
        }
    }
    LetGoAll(chain);
    return true;
}

void ReleaseImageStore() {
    StoredImage* chain = nullptr;
    {
        Locked locked(ImageStoreLock);
        while (g_newest) {
            StoredImage* e = g_newest;
            Unlink(e);
            e->older = chain;
            chain = e;
        }
    }
    LetGoAll(chain);
}

size_t KeptImageBytes() {
    Locked locked(ImageStoreLock);
    return g_keptBytes;
}
