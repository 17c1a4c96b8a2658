; The Modern UI install page's bar painted by the plug-in, with no range line:
; the bar keeps the 0..30000 NSIS gives it. Under it the script puts a second
; painted bar of the same size and font, told 0 of 100 and, by the last
; instruction, 100 of 100: what 0% and 100% look like. Two instructions wait
; for the test: at the start, and mid-way after a marker file.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include MUI2.nsh
!include WinMessages.nsh
Name "Pomerel progress"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails nevershow
InstallDir "${E2E_DIR}\installed"

!define MUI_CUSTOMFUNCTION_GUIINIT SkinInit
!define MUI_PAGE_CUSTOMFUNCTION_SHOW InstShow
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

Var reference

Function SkinInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

; "NAME=left top right bottom" of a window's screen rectangle, to $9's file.
!macro WriteRect NAME WINDOW
    System::Call '*(i,i,i,i)p.r2'
    System::Call 'user32::GetWindowRect(p${WINDOW},p$2)'
    System::Call '*$2(i.r3,i.r4,i.r5,i.r6)'
    System::Free $2
    FileWrite $9 "${NAME}=$3 $4 $5 $6$\n"
!macroend

Function InstShow
    GetDlgItem $1 $mui.InstFilesPage 1004
    Pomerel::InitProgress $1
    ; The bar's rectangle on the page: the reference goes 40 pixels lower.
    System::Call '*(i,i,i,i)p.r2'
    System::Call 'user32::GetWindowRect(p$1,p$2)'
    System::Call 'user32::MapWindowPoints(p0,p$mui.InstFilesPage,p$2,i2)'
    System::Call '*$2(i.r3,i.r4,i.r5,i.r6)'
    System::Free $2
    IntOp $5 $5 - $3
    IntOp $6 $6 - $4
    IntOp $4 $4 + 40
    System::Call 'user32::CreateWindowEx(i0,t"msctls_progress32",t"",i0x50000000,ir3,ir4,ir5,ir6,p$mui.InstFilesPage,p0,p0,p0)p.r7'
    StrCpy $reference $7
    SendMessage $1 ${WM_GETFONT} 0 0 $8
    SendMessage $reference ${WM_SETFONT} $8 0
    Pomerel::InitProgress $reference
    FileOpen $9 "${E2E_DIR}\bar.txt" w
    !insertmacro WriteRect bar $1
    !insertmacro WriteRect reference $reference
    FileClose $9
FunctionEnd

!macro Step FILE
    File "/oname=${FILE}" "${__FILE__}"
    Sleep 300
!macroend

Section
    ; One instruction: the bar stays at its start until the test has seen it.
    ExecWait '"${TESTS_DIR}\wait_file.exe" "${E2E_DIR}\go.txt"'
    SetOutPath "$INSTDIR"
    !insertmacro Step one.txt
    !insertmacro Step two.txt
    !insertmacro Step three.txt
    FileOpen $9 "${E2E_DIR}\mid.txt" w
    FileWrite $9 "mid$\n"
    FileClose $9
    ExecWait '"${TESTS_DIR}\wait_file.exe" "${E2E_DIR}\on.txt"'
    !insertmacro Step four.txt
    !insertmacro Step five.txt
    !insertmacro Step six.txt
    SendMessage $reference ${PBM_SETPOS} 100 0
SectionEnd
