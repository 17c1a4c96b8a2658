// The four dialogs' text areas, and what their pixels show: where the ink
// is, how many lines it makes, whether the last one ends with an ellipsis.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "support/PluginHost.h"

enum TextSlot { TitleSlot, MessageSlot, DetailSlot };

struct DialogKindCase {
    const char* exportName;
    int texts;       // taken off the stack: 3 without the detail line
    int messageTop;  // y of the message line
};
extern const DialogKindCase DialogKindCases[4];

// A text's area in dialog coordinates and the lines it holds (the built-in
// 12-pixel font: one line for the title and the message, two for the detail).
struct TextArea {
    TextSlot slot;
    RECT rect;
    int lines;
};
// The areas of the texts the dialog shows.
std::vector<TextArea> TextAreas(const DialogKindCase& kind);

// The dialog's 335 x 191 pixels as the screen shows them.
struct DialogShot {
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[y * 335 + x]; }
};
DialogShot CaptureDialog(HWND dialog);

// Shows the dialog with these texts (background file, title, message,
// detail), captures it once it has painted, answers it.
DialogShot ShowDialog(PluginHost& host, const DialogKindCase& kind, const std::vector<std::string>& texts);

// Pixels other than the background, outside the icon, the buttons, the
// close box and the rounded edge, and outside `keep` (all of them with an
// empty `keep`); where they lie, into `where`.
int InkOutside(const DialogShot& shot, COLORREF background, const RECT& keep, std::string* where = nullptr);
// Bands of rows with ink in the area, top and bottom row of each.
std::vector<std::pair<int, int>> InkBands(const DialogShot& shot, COLORREF background, const RECT& area);
// The rightmost three blobs of ink in the rows of the band are small dots
// side by side, at one height, evenly spaced: an ellipsis.
bool EndsWithEllipsis(const DialogShot& shot, COLORREF background, const RECT& area, std::pair<int, int> band);
// The area's pixels, as rows of '#' (ink) and '.', for a failure message.
std::string InkPicture(const DialogShot& shot, COLORREF background, const RECT& area);

// Shows the dialog with each long text alone, then with all of them: each
// text inks only its area, in the lines the area holds, the last one whole
// and ending with an ellipsis, and shows the same pixels whatever the other
// texts are.
void ExpectLongTextsInTheirAreas(PluginHost& host, const DialogKindCase& kind, const std::string& backgroundFile,
                                 COLORREF background, const std::string longTexts[3]);
