; Images that cannot be loaded: three message dialogs (no file, an empty
; file, a file that is no image), or an nsDialogs page whose window and page
; are skinned with a missing image, or the same page unskinned.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include "nsDialogs.nsh"
Name "Pomerel fallback"
Caption "Pomerel fallback"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
Page custom FallbackPage
Page instfiles

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

!macro Ask EXPORT TITLE FILE
    Push "The detail line, in black"
    Push "The message line, in red"
    Push "${TITLE}"
    Push "${FILE}"
    Pomerel::${EXPORT}
    Pop $0
    FileWrite $9 "${TITLE}=$0$\n"
!macroend

Function FallbackPage
    FileOpen $9 "${E2E_DIR}\answers.txt" w
!ifdef DIALOGS
    !insertmacro Ask ShowVersionDlg "Plain missing" "${E2E_DIR}\no-such-image.png"
    !insertmacro Ask ShowRuningDlg "Plain empty" "${E2E_DIR}\empty.png"
    !insertmacro Ask ShowDiskSpaceDlg "Plain text" "${E2E_DIR}\text.png"
    FileClose $9
    Quit
!endif
    nsDialogs::Create 1018
    Pop $1
    ${NSD_CreateLabel} 0 0 100% 24u "A label on the page"
    Pop $2
    ${NSD_CreateButton} 0 40u 80u 14u "A button"
    Pop $2
!ifdef SKIN
    Pomerel::InitBkSkin $HWNDPARENT "${E2E_DIR}\no-such-image.png"
    Pop $0
    Pomerel::InitBkSkin $1 "${E2E_DIR}\no-such-image.png"
    Pop $2
    FileWrite $9 "skin=$0 $2$\n"
!endif
    FileClose $9
    nsDialogs::Show
FunctionEnd

Section
SectionEnd
