; Back, Next and Cancel skinned from half-transparent frames on a painted
; window, over two pages: NSIS renames and enables them on the way, and each
; must still show the window's art through its frame.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include "Pomerel.nsh"
!include "nsDialogs.nsh"
Name "Pomerel alpha buttons"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails nevershow

Page custom OneCreate
Page custom TwoCreate
Page instfiles

!macro Report TEXT
    FileOpen $9 "${E2E_DIR}\record.txt" a
    FileSeek $9 0 END
    FileWrite $9 "${TEXT}$\r$\n"
    FileClose $9
!macroend

; Reports "NAME=left top right bottom" (screen coordinates) of a window.
!macro ReportRect NAME HWND
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p${HWND},p$1)'
    System::Call '*$1(i.r2,i.r3,i.r4,i.r5)'
    System::Free $1
    !insertmacro Report "${NAME}=$2 $3 $4 $5"
!macroend

Function .onGUIInit
    ${Pomerel_DllInitalize}
    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "${BACK_IMAGE}"
    GetDlgItem $0 $HWNDPARENT 1
    ${Pomerel_SetBtnSkin} $0 "${SPRITE}"
    GetDlgItem $0 $HWNDPARENT 2
    ${Pomerel_SetBtnSkin} $0 "${SPRITE}"
    GetDlgItem $0 $HWNDPARENT 3
    ${Pomerel_SetBtnSkin} $0 "${SPRITE}"
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

Function OneCreate
    nsDialogs::Create 1018
    Pop $0
    ${Pomerel_InitBkSkin} $1 $0 "${BACK_IMAGE}"
    !insertmacro Report "page one"
    nsDialogs::Show
FunctionEnd

Function TwoCreate
    nsDialogs::Create 1018
    Pop $0
    ${Pomerel_InitBkSkin} $1 $0 "${BACK_IMAGE}"
    GetDlgItem $0 $HWNDPARENT 3
    !insertmacro ReportRect back $0
    GetDlgItem $0 $HWNDPARENT 1
    !insertmacro ReportRect next $0
    GetDlgItem $0 $HWNDPARENT 2
    !insertmacro ReportRect cancel $0
    !insertmacro Report "page two"
    nsDialogs::Show
FunctionEnd

Section
SectionEnd
