; Skinned buttons keep what the stock ones do: a timer's BM_CLICK and Alt+N
; move on one page each, Enter on the default button too; captions with "&"
; read as the system's; a sprite smaller than its buttons covers them, and a
; new caption leaves nothing of the old one.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
Name "Pomerel buttons"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom CaptionPage
Page custom KeysPage
Page custom AfterPage
Page instfiles

Var relabel
Var done

!macro Report text
    FileOpen $9 "${E2E_DIR}\result.txt" a
    FileSeek $9 0 END
    FileWrite $9 "${text}$\r$\n"
    FileClose $9
!macroend

; "NAME=left top right bottom" of a window, in screen coordinates.
!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.R1'
    System::Call 'user32::GetWindowRect(p${HWND},pR1)'
    System::Call '*$R1(i.R2,i.R3,i.R4,i.R5)'
    System::Free $R1
    FileWrite $9 "${NAME}=$R2 $R3 $R4 $R5$\r$\n"
!macroend

!macro SkinButton HWND
    Push "${SPRITE}"
    Push ${HWND}
    Pomerel::SetBtnSkin
!macroend

Function .onGUIInit
    Pomerel::DllInitalize
    GetDlgItem $0 $HWNDPARENT 1
    !insertmacro SkinButton $0
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Function CaptionPage
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateButton} 10 10 88 25 "Install >>>"
    Pop $1
    ${NSD_CreateButton} 10 45 120 29 "Install >>>"
    Pop $relabel
    ${NSD_CreateButton} 150 45 120 29 "OK"
    Pop $3
    ${NSD_CreateButton} 10 90 88 25 "&Next >"
    Pop $4
    ${NSD_CreateButton} 110 90 88 25 "Next >"
    Pop $5
    ${NSD_CreateButton} 210 90 88 25 "&&"
    Pop $6
    ${NSD_CreateLabel} 10 130 60 20 "&"
    Pop $7
    ${NSD_AddStyle} $7 ${SS_NOPREFIX}
    !insertmacro SkinButton $1
    !insertmacro SkinButton $relabel
    !insertmacro SkinButton $3
    !insertmacro SkinButton $4
    !insertmacro SkinButton $5
    !insertmacro SkinButton $6
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect small $1
    !insertmacro WriteRect large $relabel
    !insertmacro WriteRect fresh $3
    !insertmacro WriteRect mnemonic $4
    !insertmacro WriteRect plain $5
    !insertmacro WriteRect double $6
    !insertmacro WriteRect single $7
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    StrCpy $done 0
    ${NSD_CreateTimer} OnTimer 300
    !insertmacro Report "page=captions"
    nsDialogs::Show
FunctionEnd

; First a new caption; then, once the test has looked (go.txt), BM_CLICK on Next.
Function OnTimer
    ${If} $done == 0
        SendMessage $relabel ${WM_SETTEXT} 0 "STR:OK"
        StrCpy $done 1
        !insertmacro Report "relabelled=yes"
    ${ElseIf} ${FileExists} "${E2E_DIR}\go.txt"
        ${NSD_KillTimer} OnTimer
        !insertmacro Report "bmclick=sent"
        GetDlgItem $0 $HWNDPARENT 1
        SendMessage $0 ${BM_CLICK} 0 0
        !insertmacro Report "bmclick=returned"
    ${EndIf}
FunctionEnd

Function KeysPage
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 10 10 200 20 "Alt+N goes on"
    Pop $0
    !insertmacro Report "page=keys"
    nsDialogs::Show
FunctionEnd

Function AfterPage
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 10 10 200 20 "Enter goes on"
    Pop $0
    !insertmacro Report "page=after"
    nsDialogs::Show
FunctionEnd

Section
    !insertmacro Report "section=done"
SectionEnd
