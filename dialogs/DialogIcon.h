// The dialogs' icons, drawn by the dialog itself right after its background,
// their shapes drawn at the icon's size (core/BuiltInArt.h) and kept while
// it stays: each paint lays them over fresh art, so repaints never pile up
// their soft edges.
#pragma once
#include <windows.h>

// Takes over an icon static: it no longer paints itself, and showing it
// repaints the dialog beneath it. Nothing happens when that cannot be done:
// the static then keeps its stock look (its template's placeholder pixel).
void KeepIconForDialog(HWND icon);
// Draws the visible icons taken over onto the dialog's paint device context.
void DrawDialogIcons(HWND dialog, HDC dc);
