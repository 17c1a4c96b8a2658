/*
 * Shows a dialog, copies its pixels from the screen and measures the ink, which is any pixel that
 * differs from the background colour. ShowDialog drives one showing and returns the shot, and the
 * ink functions work on such shots alone. ExpectLongTextsInTheirAreas joins them: it checks each
 * text shown alone and compares its area with a shot of all texts together. The colour comparison
 * is exact, so the background has to be one flat colour.
 */
#include "support/DialogTextAreas.h"
#include <gtest/gtest.h>
#include <algorithm>
#include "support/DialogWatcher.h"
#include "support/Dib.h"

const DialogKindCase DialogKindCases[4] = {
    {"ShowVersionDlg", 4, 69},
    {"ShowRuningDlg", 4, 69},
    {"ShowDiskSpaceDlg", 4, 69},
    {"ShowWarningDlg", 3, 82},
};

std::vector<TextArea> TextAreas(const DialogKindCase& kind) {
    std::vector<TextArea> areas = {{TitleSlot, {12, 12, 150, 36}, 1}};
    if (kind.texts == 4) {
        // With a detail line the message ends where the detail starts, at 92, so a messageTop of
        // 69 leaves it 23 rows. Without one it gets 24 rows, 82 to 106 for the warning dialog.
        areas.push_back({MessageSlot, {90, kind.messageTop, 290, 92}, 1});
        areas.push_back({DetailSlot, {90, 92, 290, 128}, 2});
    } else {
        areas.push_back({MessageSlot, {90, kind.messageTop, 290, kind.messageTop + 24}, 1});
    }
    return areas;
}

DialogShot CaptureDialog(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    Dib dib(335, 191);
    HDC screen = GetDC(nullptr);
    BitBlt(dib.dc, 0, 0, 335, 191, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    DialogShot shot;
    shot.pixels.resize(335 * 191);
    for (int y = 0; y < 191; ++y)
        for (int x = 0; x < 335; ++x) shot.pixels[y * 335 + x] = dib.Pixel(x, y);
    return shot;
}

DialogShot ShowDialog(PluginHost& host, const DialogKindCase& kind, const std::vector<std::string>& texts) {
    std::vector<std::string> args = texts;
    // The background file counts as one of the texts, so a kind with three drops the detail, and a
    // shorter list is filled up with empty strings.
    args.resize(kind.texts);
    host.Args(args);
    DialogShot shot;
    // The lambda fills shot on the watcher's thread while Call blocks this one, so shot may be
    // read only after Join.
    DialogWatcher watcher([&](HWND d) {
        shot = CaptureDialog(d);
        PostMessageA(d, WM_COMMAND, 1007, 0);
    });
    host.Call(kind.exportName);
    watcher.Join();
    EXPECT_NE(watcher.dialog, nullptr);
    EXPECT_FALSE(watcher.rescued);
    EXPECT_EQ(host.Stack(), std::vector<std::string>{"OK"});
    host.ClearStack();
    // When no dialog was captured, a black picture of full size keeps later pixel lookups within
    // bounds.
    if (shot.pixels.empty()) shot.pixels.assign(335 * 191, RGB(0, 0, 0));
    return shot;
}

static bool In(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// What is not a text: the icons, the close box, the two buttons, the edge
// of the rounded region.
static bool StaticPart(int x, int y) {
    static const RECT parts[] = {{29, 69, 74, 114}, {307, 14, 319, 24}, {138, 143, 223, 173}, {229, 143, 314, 173}};
    for (const RECT& r : parts)
        if (In(r, x, y)) return true;
    if (x < 3 || y < 3 || x >= 331 || y >= 187) return true;
    bool nearLeft = x < 6, nearRight = x >= 328, nearTop = y < 6, nearBottom = y >= 184;
    // Near the rounded edge only the corner squares are left out: ink at (4, 4) is ignored, but at
    // (4, 90) it still counts.
    return (nearLeft || nearRight) && (nearTop || nearBottom);
}

int InkOutside(const DialogShot& shot, COLORREF background, const RECT& keep, std::string* where) {
    int n = 0;
    // Starts inside out, so that the first ink pixel sets all four sides. Right and bottom are
    // exclusive: a single pixel at (20, 30) gives 20, 30 - 21, 31.
    RECT box = {335, 191, 0, 0};
    for (int y = 0; y < 191; ++y)
        for (int x = 0; x < 335; ++x)
            if (!StaticPart(x, y) && !In(keep, x, y) && shot.At(x, y) != background) {
                ++n;
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
            }
    if (where && n)
        *where = "within " + std::to_string(box.left) + ", " + std::to_string(box.top) + " - " +
                 std::to_string(box.right) + ", " + std::to_string(box.bottom);
    return n;
}

std::vector<std::pair<int, int>> InkBands(const DialogShot& shot, COLORREF background, const RECT& area) {
    std::vector<std::pair<int, int>> bands;
    bool open = false;
    for (int y = area.top; y < area.bottom; ++y) {
        bool ink = false;
        for (int x = area.left; x < area.right && !ink; ++x) ink = shot.At(x, y) != background;
        // An inked row after a blank one opens a band and a blank row closes it: ink in rows 14 to
        // 22 and 25 to 33 gives (14, 22) and (25, 33). Lines of text with no blank row between
        // them count as one band.
        if (ink && !open) bands.push_back({y, y});
        if (ink) bands.back().second = y;
        open = ink;
    }
    return bands;
}

bool EndsWithEllipsis(const DialogShot& shot, COLORREF background, const RECT& area, std::pair<int, int> band) {
    // Blobs of ink, found column by column from the right: a run of inked
    // columns is one blob.
    struct Blob {
        int left, right, top, bottom;
    };
    std::vector<Blob> blobs;
    bool open = false;
    for (int x = area.right - 1; x >= area.left && blobs.size() < 4; --x) {
        int top = -1, bottom = -1;
        for (int y = band.first; y <= band.second; ++y)
            if (shot.At(x, y) != background) {
                if (top < 0) top = y;
                bottom = y;
            }
        if (top < 0) {
            open = false;
            continue;
        }
        if (!open) blobs.push_back({x, x, top, bottom});
        Blob& b = blobs.back();
        b.left = x;
        b.top = std::min(b.top, top);
        b.bottom = std::max(b.bottom, bottom);
        open = true;
    }
    // The fourth blob is the text before the dots, so an ellipsis standing alone does not pass.
    // The scan stops once that blob is found, and its size is not used.
    if (blobs.size() < 4) return false;
    int lineHeight = band.second - band.first + 1;
    for (int i = 0; i < 3; ++i) {
        const Blob& b = blobs[i];
        // A dot is at most 3 by 3 and lower than half the band: in a band of 9 rows a height of 3
        // passes, in one of 7 rows only 2 or less.
        if (b.right - b.left + 1 > 3 || b.bottom - b.top + 1 > 3 || b.bottom - b.top + 1 >= lineHeight / 2) return false;
        if (std::abs(b.top - blobs[0].top) > 1) return false;
    }
    // Blobs run from right to left, so dots starting at columns 120, 117 and 114 give two gaps of
    // 3.
    int gap1 = blobs[0].left - blobs[1].left, gap2 = blobs[1].left - blobs[2].left;
    return std::abs(gap1 - gap2) <= 1 && gap1 >= 2;
}

std::string InkPicture(const DialogShot& shot, COLORREF background, const RECT& area) {
    std::string picture;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) picture += shot.At(x, y) != background ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

void ExpectLongTextsInTheirAreas(PluginHost& host, const DialogKindCase& kind, const std::string& backgroundFile,
                                 COLORREF background, const std::string longTexts[3]) {
    static const char* const names[] = {"title", "message", "detail"};
    std::vector<TextArea> areas = TextAreas(kind);
    DialogShot all = ShowDialog(host, kind, {backgroundFile, longTexts[0], longTexts[1], longTexts[2]});
    DialogShot beyond = all;  // what lies outside every area
    for (const TextArea& a : areas) {
        SCOPED_TRACE(names[a.slot]);
        std::vector<std::string> texts = {backgroundFile, "", "", ""};
        // The background file comes first in the list, so each slot's text sits one place further
        // on.
        texts[1 + a.slot] = longTexts[a.slot];
        DialogShot alone = ShowDialog(host, kind, texts);
        std::string picture = InkPicture(alone, background, a.rect);
        std::string where;
        EXPECT_EQ(InkOutside(alone, background, a.rect, &where), 0) << "ink outside the area " << where << "\n"
                                                                     << picture;
        std::vector<std::pair<int, int>> bands = InkBands(alone, background, a.rect);
        // A wrong count leaves the function here, which also keeps bands.back() below from running
        // on an empty list.
        ASSERT_EQ((int)bands.size(), a.lines) << picture;
        // Whole: the last line is as tall as a line and clear of the edge.
        EXPECT_LT(bands.back().second, a.rect.bottom - 1) << picture;
        // Both rows of a band are inclusive, so a difference of 7 means a line at least 8 rows
        // tall.
        EXPECT_GE(bands.back().second - bands.back().first, 7) << picture;
        EXPECT_TRUE(EndsWithEllipsis(alone, background, a.rect, bands.back())) << picture;
        int differ = 0;
        for (int y = a.rect.top; y < a.rect.bottom; ++y)
            for (int x = a.rect.left; x < a.rect.right; ++x) {
                if (alone.At(x, y) != all.At(x, y)) ++differ;
                // Painting each checked area over leaves in beyond only the ink that no area
                // accounts for, which the last check counts with an empty rectangle to keep.
                beyond.pixels[y * 335 + x] = background;
            }
        EXPECT_EQ(differ, 0) << "another text reaches the area\n" << InkPicture(all, background, a.rect);
    }
    std::string where;
    EXPECT_EQ(InkOutside(beyond, background, {0, 0, 0, 0}, &where), 0) << "ink outside every text's area " << where;
}
