; Skins the installer window and its Next and Cancel buttons, then runs to the end.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
Name "Pomerel skin"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "$TEMP\pomerel-skin-e2e"
AutoCloseWindow true

Page directory "" directoryShow
Page instfiles "" instfilesShow

Var result

; Appends one line to the result file.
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

Function .onGUIInit
    Pomerel::DllInitalize
    System::Call 'kernel32::GetACP() i .r0'
    !insertmacro Report "codepage=$0"
!if ${UNICODE_INSTALLER} == true
    ; A background whose name the system code page cannot hold (U+80CC U+666F,
    ; "background" in Chinese), reachable only through a UTF-16 path.
    InitPluginsDir
    IntFmt $2 "%c" 0x80CC
    IntFmt $3 "%c" 0x666F
    StrCpy $2 "$PLUGINSDIR\$2$3.bmp"
    CopyFiles /SILENT "${BACK_IMAGE}" "$2"
    StrCpy $3 missing
    IfFileExists "$2" 0 +2
        StrCpy $3 copied
    !insertmacro Report "chinese=$3"
    FileOpen $3 "${E2E_DIR}\path.txt" w
    FileWriteUTF16LE $3 "$2"
    FileClose $3
!else
    StrCpy $2 "${BACK_IMAGE}"
!endif
    Push "$2"
    Push $HWNDPARENT
    Pomerel::InitBkSkin
    Pop $0
    !insertmacro Report "background=$0"
    GetDlgItem $1 $HWNDPARENT 1
    Push "${SPRITE}"
    Push $1
    Pomerel::SetBtnSkin
    GetDlgItem $1 $HWNDPARENT 2
    Push "${SPRITE}"
    Push $1
    Pomerel::SetBtnSkin
    Push "untouched"
    Pop $0
    !insertmacro Report "stack=$0"
    !insertmacro Report "pluginsdir=$PLUGINSDIR"
FunctionEnd

Function directoryShow
    StrCpy $0 1
    Call ControlRect
    !insertmacro Report "next=$0"
    StrCpy $0 2
    Call ControlRect
    !insertmacro Report "cancel=$0"
    !insertmacro Report "page=directory"
FunctionEnd

Function instfilesShow
    !insertmacro Report "page=instfiles"
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Section
    !insertmacro Report "section=done"
SectionEnd
