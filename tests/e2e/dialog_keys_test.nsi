; Message dialogs answered from the keyboard; each answer goes to a file.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
Name "Pomerel keys"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
Page custom KeysPage
Page instfiles

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

!macro Ask EXPORT NUMBER
    Push "Press a key"
    Push "Keyboard"
    Push "Keys ${NUMBER}"
    Push "${BG}"
    Pomerel::${EXPORT}
    Pop $0
    FileWrite $9 "${NUMBER}=$0$\n"
!macroend

Function KeysPage
    FileOpen $9 "${E2E_DIR}\answers.txt" w
    !insertmacro Ask ShowVersionDlg 1
    !insertmacro Ask ShowRuningDlg 2
    !insertmacro Ask ShowDiskSpaceDlg 3
    !insertmacro Ask ShowWarningDlg 4
    !insertmacro Ask ShowVersionDlg 5
    !insertmacro Ask ShowRuningDlg 6
    !insertmacro Ask ShowDiskSpaceDlg 7
    !insertmacro Ask ShowWarningDlg 8
    FileClose $9
FunctionEnd

Section
SectionEnd
