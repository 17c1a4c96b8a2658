#include "controls/StaticLines.h"
#include <string.h>

using namespace Gdiplus::DllExports;

namespace {

const WCHAR Ellipsis = 0x2026;

struct Measure {
    Gdiplus::GpGraphics* graphics;
    Gdiplus::GpFont* font;
    Gdiplus::GpStringFormat* format;
    float width;
    WCHAR* scratch;

    // Lines GDI+ itself makes of s[0, n) at the width, and the height of one.
    int Lines(const WCHAR* s, int n, float* lineHeight) const {
        Gdiplus::RectF room(0, 0, width, 1e6f), box(0, 0, 0, 0);
        INT lines = 0;
        GdipMeasureString(graphics, s, n, font, &room, format, &box, nullptr, &lines);
        if (lineHeight) *lineHeight = box.Height;
        return lines;
    }
    // s[0, k), then `tail` unless it is 0, stays on one line.
    bool Fits(const WCHAR* s, int k, WCHAR tail) const {
        memcpy(scratch, s, k * sizeof(WCHAR));
        scratch[k] = tail;
        return Lines(scratch, k + (tail != 0), nullptr) <= 1;
    }
    // The most units of s[0, n) that fit, most often all of them.
    int Longest(const WCHAR* s, int n, WCHAR tail) const {
        if (Fits(s, n, tail)) return n;
        int lo = 0, hi = n - 1;
        while (lo < hi) {
            int mid = (lo + hi + 1) / 2;
            if (Fits(s, mid, tail)) lo = mid;
            else hi = mid - 1;
        }
        return lo;
    }
};

bool IsSeparator(WCHAR c) { return c == '\\' || c == '/'; }

}  // namespace

int FitStaticText(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format,
                  const WCHAR* text, int length, float width, float height, WCHAR* out, float* lineHeight) {
    Measure m = {graphics, font, format, width, out};
    m.Lines(L"Ag", 2, lineHeight);
    int lines = *lineHeight > 0 ? (int)(height / *lineHeight) : 1;
    if (lines < 1) lines = 1;
    if (lines > 32) lines = 32;  // each line adds at most one unit to `out`
    int written = 0, pos = 0;
    while (pos < length && lines-- > 0) {
        int end = pos;
        while (end < length && text[end] != '\n') ++end;
        m.scratch = out + written;
        int n = end - pos - (end > pos && text[end - 1] == '\r'), take = m.Longest(text + pos, n, 0), next;
        if (take == n) {
            next = end + 1;
        } else {
            // text[pos + take] is the first unit that does not fit.
            int cut = take;
            while (cut > 0 && text[pos + cut] != ' ') --cut;
            if (cut > 0) {
                take = cut;
                next = pos + cut;
                while (next < end && text[next] == ' ') ++next;
            } else {
                cut = take;
                while (cut > 0 && !IsSeparator(text[pos + cut - 1])) --cut;
                if (cut > 0) take = cut;
                if (take < 1) take = 1;
                next = pos + take;
            }
        }
        bool more = next < length;
        if (more && !lines) {
            // The room ends here: as much of the rest as fits before "...".
            take = m.Longest(text + pos, n, Ellipsis);
            while (take > 0 && text[pos + take - 1] == ' ') --take;
        }
        memcpy(out + written, text + pos, take * sizeof(WCHAR));
        written += take;
        if (more) out[written++] = lines ? '\n' : Ellipsis;
        pos = next;
    }
    return written;
}

int FitOneLine(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format,
               const WCHAR* text, int length, float width, WCHAR* out) {
    Measure m = {graphics, font, format, width, out};
    if (m.Fits(text, length, 0)) {
        memcpy(out, text, length * sizeof(WCHAR));
        return length;
    }
    int take = m.Longest(text, length, Ellipsis);
    int marks = 0;
    while (marks < take && text[take - 1 - marks] == '&') ++marks;
    if (marks % 2) --take;
    while (take > 0 && text[take - 1] == ' ') --take;
    memcpy(out, text, take * sizeof(WCHAR));
    out[take] = Ellipsis;
    return take + 1;
}
