; A custom page with two links: one writes a file, one goes on to the next
; page from inside its own click (the page, and the link, go away under it).
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
Name "Pomerel link"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom LinkPage LinkLeave
Page instfiles

Var link
Var skip

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

; Appends "NAME=left top right bottom" (screen coordinates) of a window.
!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p${HWND},p$1)'
    System::Call '*$1(i.r2,i.r3,i.r4,i.r5)'
    System::Free $1
    FileWrite $9 "${NAME}=$2 $3 $4 $5$\n"
!macroend

Function LinkPage
    nsDialogs::Create 1018
    Pop $0
    ; nsDialogs labels are static texts with SS_NOTIFY
    ${NSD_CreateLabel} 10u 10u 120u 12u "Open the product page"
    Pop $link
    ${NSD_CreateLabel} 10u 50u 120u 12u "Skip this page"
    Pop $skip
    GetFunctionAddress $0 OnLinkClick
    Pomerel::Link $link $0
    GetFunctionAddress $0 OnSkipClick
    Pomerel::Link $skip $0
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect link $link
    !insertmacro WriteRect skip $skip
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    nsDialogs::Show
FunctionEnd

Function OnLinkClick
    FileOpen $9 "${E2E_DIR}\clicked.txt" a
    FileSeek $9 0 END
    FileWrite $9 "link clicked$\n"
    FileClose $9
FunctionEnd

Function OnSkipClick
    SendMessage $HWNDPARENT 0x408 1 0  ; go on to the next page
FunctionEnd

Function LinkLeave
    FileOpen $9 "${E2E_DIR}\left.txt" w
    FileWrite $9 "left$\n"
    FileClose $9
FunctionEnd

Section
SectionEnd
