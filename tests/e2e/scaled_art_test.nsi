; A Modern UI 2 installer skinned from art with @1.5x and @2x files beside
; each image: the window's background, Next and Cancel, a message dialog's
; background and the install page's bar. It reports where they are, asks
; with the dialog when the directory page is left, and its section waits
; for the test's go before it ends.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include "MUI2.nsh"
!include "Pomerel.nsh"
Name "Pomerel scaled art"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "$TEMP\pomerel-scaled-art-e2e"
AutoCloseWindow true

!define MUI_CUSTOMFUNCTION_GUIINIT SkinWindow
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW InstallShow
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var result

!macro Report text
    FileOpen $result "${E2E_DIR}\result.txt" a
    FileSeek $result 0 END
    FileWrite $result "${text}$\r$\n"
    FileClose $result
!macroend

; The screen rectangle of window $1's client area, as "l t r b" in $0.
Function ClientRect
    System::Call '*(i,i,i,i) p .r5'
    System::Call 'user32::GetClientRect(p r1, p r5)'
    System::Call 'user32::MapWindowPoints(p r1, p 0, p r5, i 2)'
    System::Call '*$5(i .r6, i .r7, i .r8, i .r9)'
    System::Free $5
    StrCpy $0 "$6 $7 $8 $9"
FunctionEnd

Function SkinWindow
    ${Pomerel_DllInitalize}
    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "${ART}\bg.bmp"
    GetDlgItem $1 $HWNDPARENT 1
    ${Pomerel_SetBtnSkin} $1 "${ART}\btn.bmp"
    GetDlgItem $1 $HWNDPARENT 2
    ${Pomerel_SetBtnSkin} $1 "${ART}\btn.bmp"
FunctionEnd

Function DirectoryShow
    GetDlgItem $1 $HWNDPARENT 1
    Call ClientRect
    !insertmacro Report "next=$0"
    GetDlgItem $1 $HWNDPARENT 2
    Call ClientRect
    !insertmacro Report "cancel=$0"
FunctionEnd

Function DirectoryLeave
    ${Pomerel_ShowVersionDlg} $0 "${ART}\dialog.bmp" "Scaled Version" "Keep your settings?" "Apply the upgrade"
    !insertmacro Report "dialog=$0"
FunctionEnd

Function InstallShow
    FindWindow $2 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $2 1004
    ${Pomerel_SetProgressSkin} $1 "${ART}\fill.bmp" "${ART}\track.bmp"
    Call ClientRect
    !insertmacro Report "bar=$0"
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

Section
    !insertmacro Report "section=waiting"
    StrCpy $3 0
    wait:
        IfFileExists "${E2E_DIR}\go.txt" go
        Sleep 100
        IntOp $3 $3 + 1
        IntCmp $3 600 go wait go
    go:
    !insertmacro Report "section=done"
SectionEnd
