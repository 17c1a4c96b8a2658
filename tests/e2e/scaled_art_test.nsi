; A Modern UI 2 installer whose Next and Cancel buttons are skinned from
; btn.bmp, with btn@1.5x.bmp and btn@2x.bmp beside it; it reports where the
; buttons are and runs to the end.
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

!define MUI_CUSTOMFUNCTION_GUIINIT SkinButtons
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var result

!macro Report text
    FileOpen $result "${E2E_DIR}\result.txt" a
    FileSeek $result 0 END
    FileWrite $result "${text}$\r$\n"
    FileClose $result
!macroend

; The screen rectangle of control $0 of the installer window, as "l t r b".
Function ControlRect
    GetDlgItem $1 $HWNDPARENT $0
    System::Call '*(i,i,i,i) p .r5'
    System::Call 'user32::GetWindowRect(p r1, p r5)'
    System::Call '*$5(i .r6, i .r7, i .r8, i .r9)'
    System::Free $5
    StrCpy $0 "$6 $7 $8 $9"
FunctionEnd

Function SkinButtons
    ${Pomerel_DllInitalize}
    GetDlgItem $1 $HWNDPARENT 1
    ${Pomerel_SetBtnSkin} $1 "${ART}"
    GetDlgItem $1 $HWNDPARENT 2
    ${Pomerel_SetBtnSkin} $1 "${ART}"
FunctionEnd

Function DirectoryShow
    StrCpy $0 1
    Call ControlRect
    !insertmacro Report "next=$0"
    StrCpy $0 2
    Call ControlRect
    !insertmacro Report "cancel=$0"
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

Section
    !insertmacro Report "section=done"
SectionEnd
