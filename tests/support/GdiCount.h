// Live GDI objects of this process, from Wine's own handle table
// (GetGuiResources is a stub under Wine).
#pragma once

int GdiObjectCount();
