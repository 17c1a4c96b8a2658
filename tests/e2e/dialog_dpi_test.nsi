; Two message dialogs of a real installer, for a run at 150 % (LogPixels 144).
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
Name "Pomerel DPI"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
Page custom DialogsPage
Page instfiles

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Function DialogsPage
    FileOpen $9 "${E2E_DIR}\answers.txt" w
    Push "Apply the upgrade"
    Push "Keep your settings?"
    Push "Dpi Version"
    Push "${BG}"
    Pomerel::ShowVersionDlg
    Pop $0
    FileWrite $9 "version=$0$\n"
    Push "Apply the upgrade"
    Push "Keep your settings?"
    Push "Dpi DiskSpace"
    Push "${BG}"
    Pomerel::ShowDiskSpaceDlg
    Pop $0
    FileWrite $9 "diskspace=$0$\n"
    FileClose $9
FunctionEnd

Section
SectionEnd
