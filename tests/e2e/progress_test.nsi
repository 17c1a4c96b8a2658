; The install page's progress bar painted by the plug-in while a few files
; are installed; a marker file and a pause let the test look mid-way.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include WinMessages.nsh
Name "Pomerel progress"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails nevershow
InstallDir "${E2E_DIR}\installed"

Page instfiles "" InstShow

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Function InstShow
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1004
    Pomerel::InitProgress $1
    ; the installer itself set 0..30000 with the 16-bit message, which the
    ; painted bar does not catch
    SendMessage $1 ${PBM_SETRANGE32} 0 30000
    System::Call '*(i,i,i,i)p.r2'
    System::Call 'user32::GetWindowRect(p$1,p$2)'
    System::Call '*$2(i.r3,i.r4,i.r5,i.r6)'
    System::Free $2
    FileOpen $9 "${E2E_DIR}\bar.txt" w
    FileWrite $9 "bar=$3 $4 $5 $6$\n"
    FileClose $9
FunctionEnd

!macro Step FILE
    File "/oname=${FILE}" "${__FILE__}"
    Sleep 300
!macroend

Section
    SetOutPath "$INSTDIR"
    !insertmacro Step one.txt
    !insertmacro Step two.txt
    !insertmacro Step three.txt
    FileOpen $9 "${E2E_DIR}\mid.txt" w
    FileWrite $9 "mid$\n"
    FileClose $9
    Sleep 2500
    !insertmacro Step four.txt
    !insertmacro Step five.txt
    !insertmacro Step six.txt
SectionEnd
