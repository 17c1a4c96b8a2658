; DllUnInitalize where authors put it by mistake: in a page's leave callback
; and at the end of the last section. The windows it skinned go on as stock
; controls, DllInitalize skins them again, and the installer runs to its end.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addplugindir /${PLUGIN_FLAVOUR} "${PROBE_DIR}"
!include MUI2.nsh
!include nsDialogs.nsh
Name "Pomerel uninit"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "${INSTALL_DIR}"

Var result
Var link
Var button

!define MUI_CUSTOMFUNCTION_GUIINIT GuiInit
Page custom OptionsPage OptionsLeave
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE English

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

Function GuiInit
    Probe::ExecFlags
    Pomerel::DllInitalize
    Pomerel::InitBkSkin $HWNDPARENT "${BACK_IMAGE}"
    Pop $0
    !insertmacro Report "background=$0"
    GetDlgItem $1 $HWNDPARENT 1
    Pomerel::SetBtnSkin $1 "${SPRITE}"
    GetDlgItem $1 $HWNDPARENT 2
    Pomerel::SetBtnSkin $1 "${SPRITE}"
    GetDlgItem $1 $HWNDPARENT 3
    Pomerel::SetBtnSkin $1 "${SPRITE}"
    !insertmacro Report "pluginsdir=$PLUGINSDIR"
FunctionEnd

Function OptionsPage
    !insertmacro MUI_HEADER_TEXT "Options" "A skinned page"
    nsDialogs::Create 1018
    Pop $0
    Pomerel::InitBkSkin $0 "${BACK_IMAGE}"
    Pop $1
    ${NSD_CreateLabel} 10u 10u 120u 12u "Read more"
    Pop $link
    GetFunctionAddress $1 OnLink
    Pomerel::Link $link $1
    ${NSD_CreateButton} 10u 40u 80u 14u "Options"
    Pop $button
    Pomerel::SetBtnSkin $button "${SPRITE}"
    StrCpy $0 1
    Call ControlRect
    !insertmacro Report "next=$0"
    !insertmacro Report "page=options"
    nsDialogs::Show
FunctionEnd

Function OnLink
    !insertmacro Report "link=clicked"
FunctionEnd

Function OptionsLeave
    Pomerel::DllUnInitalize
    !insertmacro Report "left=options"
FunctionEnd

Function DirectoryShow
    ; Skinned again after the shut-down.
    Pomerel::DllInitalize
    Pomerel::InitBkSkin $HWNDPARENT "${BACK_IMAGE}"
    Pop $0
    !insertmacro Report "again=$0"
    GetDlgItem $1 $HWNDPARENT 1
    Pomerel::SetBtnSkin $1 "${SPRITE}"
    StrCpy $0 1
    Call ControlRect
    !insertmacro Report "next2=$0"
    StrCpy $0 2
    Call ControlRect
    !insertmacro Report "cancel2=$0"
    !insertmacro Report "page=directory"
FunctionEnd

Function FinishShow
    StrCpy $0 1
    Call ControlRect
    !insertmacro Report "finish=$0"
    !insertmacro Report "page=finish"
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Section
    SetOutPath $INSTDIR
    FileOpen $9 "$INSTDIR\installed.txt" w
    FileWrite $9 "installed"
    FileClose $9
    !insertmacro Report "instdir=$INSTDIR"
    ; The last thing the install thread does.
    Pomerel::DllUnInitalize
    !insertmacro Report "section=done"
SectionEnd
