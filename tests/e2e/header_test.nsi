; The script header's macros: arguments in reading order, the stack left as it
; was whatever the export takes, the answer in the output variable. The same
; calls by hand leave what each export documents.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include "Pomerel.nsh"
Name "Pomerel header"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
SilentInstall silent

Var out

!macro Line text
    FileWrite $out "${text}$\n"
!macroend

; Writes NAME=the whole stack, top first, and leaves "bottom" alone on it.
!macro WriteStack NAME
    StrCpy $R1 ""
    ClearErrors
    Pop $R0
    IfErrors +4
    StrCpy $R1 "$R1$R0|"
    StrCmp $R0 "bottom" +2
    Goto -4
    !insertmacro Line "${NAME}=$R1"
    Push "bottom"
!macroend

Section
    FileOpen $out "${E2E_DIR}\result.txt" w
    System::Call 'user32::CreateWindowEx(i 0, t "STATIC", t "header", i 0, i 0, i 0, i 40, i 20, p 0, p 0, p 0, p 0) p .r5'
    GetFunctionAddress $6 Clicked
    Push "bottom"
    StrCpy $0 "kept"
    ${Pomerel_DllInitalize}

    ; Through the macros: the stack stays "bottom" alone, $0 stays "kept".
    ${Pomerel_InitBkSkin} $1 0 "unused.png"
    !insertmacro Line "macro.bk.nowindow=$1"
    ${Pomerel_InitBkSkin} $1 $5 "back.png"
    !insertmacro Line "macro.bk=$1"
    ${Pomerel_SetBtnSkin} 0 "sprite.png"
    ${Pomerel_Link} 0 $6
    ${Pomerel_InitProgress} 0
    ${Pomerel_SetProgressSkin} 0 "fill.png" "track.png"
    ${Pomerel_SetDlgBtnText} Version "Yes" "No"
    ${Pomerel_SetAccName} 0 "Close"
    ${Pomerel_ShowVersionDlg} $1 "bg.png" "Header Version" "message" "detail"
    !insertmacro Line "macro.version=$1"
    ${Pomerel_ShowRuningDlg} $1 "bg.png" "Header Running" "message" "detail"
    !insertmacro Line "macro.running=$1"
    ${Pomerel_ShowDiskSpaceDlg} $1 "bg.png" "Header DiskSpace" "message" "detail"
    !insertmacro Line "macro.diskspace=$1"
    ${Pomerel_ShowWarningDlg} $1 "bg.png" "Header Warning" "message"
    !insertmacro Line "macro.warning=$1"
    !insertmacro Line "macro.zero=$0"
    ; The macros keep $0 with it: as the output variable it still gets the answer.
    ${Pomerel_InitBkSkin} $0 0 "unused.png"
    !insertmacro Line "macro.out0=$0"
    ${Pomerel_GetDpi} $1
    !insertmacro Line "macro.dpi=$1"
    ${Pomerel_Scale} $2 500 $1
    ${Pomerel_Scale} $3 23 $1
    ${Pomerel_Scale} $1 1 $1
    !insertmacro Line "macro.scaled=$2 $3 $1"
    !insertmacro WriteStack macro.stack

    ; By hand: what each export documents stays behind.
    Push "unused.png"
    Push 0
    Pomerel::InitBkSkin
    !insertmacro WriteStack hand.bk.nowindow
    Push "fill.png"
    Push "track.png"
    Push 0
    Pomerel::SetProgressSkin
    !insertmacro WriteStack hand.progress.nowindow
    Push $6
    Push 0
    Pomerel::Link
    !insertmacro WriteStack hand.link.nowindow
    Push "sprite.png"
    Push 0
    Pomerel::SetBtnSkin
    !insertmacro WriteStack hand.button
    Push "bg.png"
    Push $5
    Pomerel::InitBkSkin
    !insertmacro WriteStack hand.bk

    Pomerel::GetDpi
    !insertmacro WriteStack hand.dpi
    Push "Close"
    Push 0
    Pomerel::SetAccName
    !insertmacro WriteStack hand.accname

    ${Pomerel_DllUnInitalize}
    System::Call 'user32::DestroyWindow(p r5)'
    FileClose $out
SectionEnd

Function Clicked
FunctionEnd
