// A check box drawn over a painted page (SetTransparent, SetCheckSkin)
// against the stock check box painting itself (WM_PRINTCLIENT) on the same
// page, and against the bare work of one such paint: the page's image
// decoded and drawn at the box's place, a mark, the caption.
#include <windows.h>
#include <gdiplus.h>
#include <string>
#include "Compare.h"
#include "controls/SkinBackground.h"
#include "controls/SkinCheck.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TestWindows.h"

using namespace Gdiplus::DllExports;

// Binary mode matters: in text mode each 0x0A byte of the image would be written as two bytes,
// shifting all the pixels after it.
static void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

int main() {
    GdiplusSession gdiplus;
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    std::string page = std::string(temp) + "pomerel-bench-page.bmp";
    std::string strip = std::string(temp) + "pomerel-bench-check.bmp";
    // A 500 x 300 page, as the custom-window sample's, and eight 14 x 14 frames.
    WriteFile(page, BmpBytes(500, 300, [](int x, int y) { return RGB(x / 2, y / 2, 120); }));
    WriteFile(strip, BmpBytes(14, 112, [](int, int y) { return RGB(y * 2, 40, 200); }));
    std::wstring pageW(page.begin(), page.end()), stripW(strip.begin(), strip.end());

    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 500, 300);
    SkinBackground* background = new SkinBackground();
    background->Attach(parent, page.c_str());
    HWND transparent = MakeChild(parent, "BUTTON", "Create a desktop shortcut", BS_AUTOCHECKBOX, 24, 204, 200, 16, 101);
    HWND image = MakeChild(parent, "BUTTON", "Create a desktop shortcut", BS_AUTOCHECKBOX, 24, 228, 200, 16, 102);
    HWND stock = MakeChild(parent, "BUTTON", "Create a desktop shortcut", BS_AUTOCHECKBOX, 24, 252, 200, 16, 103);
    SkinTransparent* transparentSkin = new SkinTransparent();
    transparentSkin->Attach(transparent, RGB(32, 32, 32));
    SkinCheck* imageSkin = new SkinCheck();
    imageSkin->Attach(image, strip.c_str(), RGB(32, 32, 32));
    Dib dib(200, 16);

    LOGFONTA logfont;
    GetObjectA(TestFont(), sizeof(logfont), &logfont);
    // What one paint cannot do without: the page beneath, a mark, the caption.
    auto bare = [&](bool imageMark) {
        Gdiplus::GpGraphics* g = nullptr;
        GdipCreateFromHDC(dib.dc, &g);
        Gdiplus::GpImage* back = nullptr;
        GdipLoadImageFromFile(pageW.c_str(), &back);
        GdipDrawImageRectI(g, back, -24, -204, 500, 300);
        GdipDisposeImage(back);
        if (imageMark) {
            Gdiplus::GpImage* frames = nullptr;
            GdipLoadImageFromFile(stripW.c_str(), &frames);
            GdipDrawImageRectRectI(g, frames, 0, 1, 14, 14, 0, 0, 14, 14, Gdiplus::UnitPixel, nullptr, nullptr,
                                   nullptr);
            GdipDisposeImage(frames);
        } else {
            RECT box = {0, 1, 13, 14};
            DrawFrameControl(dib.dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK);
        }
        Gdiplus::GpFont* font = nullptr;
        GdipCreateFontFromLogfontA(dib.dc, &logfont, &font);
        Gdiplus::GpStringFormat* format = nullptr;
        GdipCreateStringFormat(0, 0, &format);
        GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
        Gdiplus::GpSolidFill* brush = nullptr;
        GdipCreateSolidFill(0xFF202020, &brush);
        Gdiplus::RectF rect(17, 0, 183, 16);
        GdipDrawString(g, L"Create a desktop shortcut", -1, font, &rect, format, brush);
        GdipDeleteBrush(brush);
        GdipDeleteStringFormat(format);
        GdipDeleteFont(font);
        GdipDeleteGraphics(g);
    };
    auto stockPaint = [&] { SendMessageA(stock, WM_PRINTCLIENT, (WPARAM)dib.dc, PRF_CLIENT); };
    Compare("transparent check box paint (vs bare page+mark+caption)", 50, [&] { transparentSkin->Paint(dib.dc); },
            [&] { bare(false); });
    Compare("image check box paint (vs bare page+frame+caption)", 50, [&] { imageSkin->Paint(dib.dc); },
            [&] { bare(true); });
    Compare("transparent check box paint (vs stock check box)", 50, [&] { transparentSkin->Paint(dib.dc); },
            stockPaint);
    Compare("image check box paint (vs stock check box)", 50, [&] { imageSkin->Paint(dib.dc); }, stockPaint);
    // A tick on the screen: the check set and the window painted at once,
    // the image check box against the stock one.
    ShowWindow(parent, SW_SHOWNOACTIVATE);
    UpdateWindow(parent);
    auto tick = [](HWND box) {
        SendMessageA(box, BM_SETCHECK, SendMessageA(box, BM_GETCHECK, 0, 0) ? BST_UNCHECKED : BST_CHECKED, 0);
        UpdateWindow(box);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    };
    Compare("image check box tick, on screen (vs stock check box tick)", 50, [&] { tick(image); },
            [&] { tick(stock); });
    DestroyWindow(parent);
    DeleteFileA(page.c_str());
    DeleteFileA(strip.c_str());
    return 0;
}
