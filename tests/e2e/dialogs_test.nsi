; Shows the four message dialogs from a page and writes each answer to a file.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
Name "Pomerel dialogs"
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
    Push "This computer has a newer version."
    Push "A newer version is installed"
    Push "PomerelDlg Version"
    Push "${BG}"
    Pomerel::ShowVersionDlg
    Pop $0
    FileWrite $9 "version=$0$\n"

    Push "Close the program, then install now or later."
    Push "The program is still running"
    Push "PomerelDlg Running"
    Push "${BG}"
    Pomerel::ShowRuningDlg
    Pop $0
    FileWrite $9 "running=$0$\n"

    Push "Free some space or choose another folder."
    Push "Not enough disk space"
    Push "PomerelDlg DiskSpace"
    Push "${BG}"
    Pomerel::ShowDiskSpaceDlg
    Pop $0
    FileWrite $9 "diskspace=$0$\n"

    ; Three values: the fourth stays under the answer.
    Push "below"
    Push "Setup will stop"
    Push "PomerelDlg Warning"
    Push "${BG}"
    Pomerel::ShowWarningDlg
    Pop $0
    Pop $1
    FileWrite $9 "warning=$0$\n"
    FileWrite $9 "below=$1$\n"
    FileClose $9
FunctionEnd

Section
SectionEnd
