; An nsDialogs page as an author writes it: a check box, a link and a
; button. The link's function records which control had the focus when it
; ran; the page's leave callback records that it was left.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
Name "Pomerel link keys"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom KeysPage KeysLeave
Page instfiles

Var agree
Var link

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p${HWND},p$1)'
    System::Call '*$1(i.r2,i.r3,i.r4,i.r5)'
    System::Free $1
    FileWrite $9 "${NAME}=$2 $3 $4 $5$\n"
!macroend

Function KeysPage
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateCheckbox} 10u 10u 120u 12u "I agree"
    Pop $agree
    ${NSD_CreateLabel} 10u 30u 120u 12u "Read the licence"
    Pop $link
    ${NSD_CreateButton} 10u 50u 60u 14u "Details"
    Pop $0
    GetFunctionAddress $0 OnLink
    Pomerel::Link $link $0
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect link $link
    GetDlgItem $0 $HWNDPARENT 1
    !insertmacro WriteRect next $0
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    ${NSD_SetFocus} $agree
    nsDialogs::Show
FunctionEnd

Function OnLink
    System::Call 'user32::GetFocus()p.r0'
    StrCpy $1 "elsewhere"
    StrCmp $0 $link 0 +2
        StrCpy $1 "link"
    FileOpen $9 "${E2E_DIR}\ran.txt" a
    FileSeek $9 0 END
    FileWrite $9 "ran, focus on $1$\n"
    FileClose $9
FunctionEnd

Function KeysLeave
    FileOpen $9 "${E2E_DIR}\left.txt" w
    FileWrite $9 "left$\n"
    FileClose $9
FunctionEnd

Section
SectionEnd
