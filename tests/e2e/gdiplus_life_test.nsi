; An installer that starts the plug-in in .onInit and stops it in .onGUIEnd,
; with a skinned window, a skinned page and a skinned install bar. WAY picks
; how its run ends:
;   normal  walked to the finish page
;   quit    a version question in .onInit, answered "CANCEL": Quit
;   silent  run with /S, so .onGUIEnd never runs
;   after   DllUnInitalize at the end of the section, then a dialog in
;           .onInstSuccess, and none in .onGUIEnd
; The probe watches GDI+ from the first line of .onInit.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include MUI2.nsh
!include nsDialogs.nsh
Name "PomerelLife"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "${INSTALL_DIR}"

!define MUI_CUSTOMFUNCTION_GUIINIT GuiInit
Page custom OptionsPage
!define MUI_PAGE_CUSTOMFUNCTION_SHOW InstFilesShow
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE English

!macro Report text
    FileOpen $8 "${E2E_DIR}\result.txt" a
    FileSeek $8 0 END
    FileWrite $8 "${text}$\r$\n"
    FileClose $8
!macroend

Function .onInit
    System::Call '${PROBE_DLL}::WatchGdiplus() i.r0'
    !insertmacro Report "watch=$0"
    InitPluginsDir
    !insertmacro Report "pluginsdir=$PLUGINSDIR"
    Pomerel::DllInitalize
!if "${WAY}" == "quit"
    Pomerel::ShowVersionDlg "${BACK_IMAGE}" "PomerelLife Version" "An older version is installed." "Install over it?"
    Pop $0
    !insertmacro Report "version=$0"
    StrCmp $0 "OK" +2
        Quit
!endif
FunctionEnd

Function GuiInit
    Pomerel::InitBkSkin $HWNDPARENT "${BACK_IMAGE}"
    Pop $0
    GetDlgItem $0 $HWNDPARENT 1
    Pomerel::SetBtnSkin $0 "${SPRITE}"
    GetDlgItem $0 $HWNDPARENT 2
    Pomerel::SetBtnSkin $0 "${SPRITE}"
FunctionEnd

Function OptionsPage
    nsDialogs::Create 1018
    Pop $0
    Pomerel::InitBkSkin $0 "${BACK_IMAGE}"
    Pop $1
    ${NSD_CreateLabel} 10u 10u 200u 12u "Ready to install."
    Pop $1
    !insertmacro Report "page=options"
    nsDialogs::Show
FunctionEnd

Function InstFilesShow
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $0 $0 1004
    Pomerel::InitProgress $0
FunctionEnd

Function FinishShow
    !insertmacro Report "page=finish"
FunctionEnd

Section
    SetOutPath $INSTDIR
    FileOpen $9 "$INSTDIR\installed.txt" w
    FileWrite $9 "installed"
    FileClose $9
!if "${WAY}" == "after"
    Pomerel::DllUnInitalize
!endif
    !insertmacro Report "section=done"
SectionEnd

Function .onInstSuccess
!if "${WAY}" == "after"
    Pomerel::ShowWarningDlg "${BACK_IMAGE}" "PomerelLife Done" "The program is installed."
    Pop $0
    !insertmacro Report "done=$0"
!endif
FunctionEnd

Function .onGUIEnd
!if "${WAY}" != "after"
    Pomerel::DllUnInitalize
!endif
FunctionEnd
