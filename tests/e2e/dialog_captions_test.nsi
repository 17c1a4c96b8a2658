; Shows the four message dialogs; the test reads their texts while they are up.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include "Pomerel.nsh"
Name "Pomerel captions"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
SilentInstall silent

Section
    FileOpen $9 "${E2E_DIR}\result.txt" w
    System::Call 'kernel32::GetACP() i .r0'
    FileWrite $9 "codepage=$0$\n"
    ${Pomerel_DllInitalize}
    ${Pomerel_ShowVersionDlg} $0 "${BG}" "Captions Version" "message" "detail"
    ${Pomerel_ShowRuningDlg} $0 "${BG}" "Captions Running" "message" "detail"
    ${Pomerel_ShowDiskSpaceDlg} $0 "${BG}" "Captions DiskSpace" "message" "detail"
    ${Pomerel_ShowWarningDlg} $0 "${BG}" "Captions Warning" "message"
    FileWrite $9 "last=$0$\n"
    ${Pomerel_DllUnInitalize}
    FileClose $9
SectionEnd
