; Three pages that go away under the control the user is working: a link whose
; OnClick leaves the page inside the press, a skinned button whose OnClick
; leaves it inside the release, and a skinned page that a timer leaves while
; the user drags the installer window by it.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
Name "Pomerel pages"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom LinkPage
Page custom ButtonPage
Page custom DragPage
Page instfiles

Var control
Var ticks

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

; Appends one line to the record the test reads.
!macro Report TEXT
    FileOpen $9 "${E2E_DIR}\record.txt" a
    FileSeek $9 0 END
    FileWrite $9 "${TEXT}$\r$\n"
    FileClose $9
!macroend

; Reports "NAME=left top right bottom" (screen coordinates) of a window.
!macro ReportRect NAME HWND
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p${HWND},p$1)'
    System::Call '*$1(i.r2,i.r3,i.r4,i.r5)'
    System::Free $1
    !insertmacro Report "${NAME}=$2 $3 $4 $5"
!macroend

Function Next
    SendMessage $HWNDPARENT 0x408 1 0
FunctionEnd

Function LinkPage
    nsDialogs::Create 1018
    Pop $0
    ; An nsDialogs label is a static with SS_NOTIFY: it reports the click
    ; inside its press.
    ${NSD_CreateLabel} 10u 10u 120u 12u "Skip this page"
    Pop $control
    GetFunctionAddress $0 Next
    Pomerel::Link $control $0
    ${NSD_OnClick} $control OnLinkClick
    !insertmacro ReportRect link $control
    nsDialogs::Show
FunctionEnd

Function OnLinkClick
    !insertmacro Report "link clicked"
    Call Next
FunctionEnd

Function ButtonPage
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateButton} 10u 10u 60u 16u "Go on"
    Pop $control
    Push "${SPRITE}"
    Push $control
    Pomerel::SetBtnSkin
    ; A button reports the click inside its release.
    ${NSD_OnClick} $control OnButtonClick
    !insertmacro ReportRect button $control
    nsDialogs::Show
FunctionEnd

Function OnButtonClick
    !insertmacro Report "button clicked"
    Call Next
FunctionEnd

Function DragPage
    nsDialogs::Create 1018
    Pop $control
    Push "${BACK_IMAGE}"
    Push $control
    Pomerel::InitBkSkin
    Pop $0
    !insertmacro Report "background=$0"
    StrCpy $ticks 0
    ${NSD_CreateTimer} OnTimer 100
    !insertmacro ReportRect page $control
    nsDialogs::Show
FunctionEnd

; Leaves the page once the left button has been held for a few ticks: the
; press on the background runs the system's move loop, which runs this timer.
Function OnTimer
    System::Call 'user32::GetAsyncKeyState(i 1) i .r0'
    IntOp $0 $0 & 0x8000
    StrCmp $0 0 0 +3
        StrCpy $ticks 0
        Return
    IntOp $ticks $ticks + 1
    IntCmp $ticks 5 0 done done
    System::Call 'user32::GetCapture() p .r1'
    StrCpy $2 no
    StrCmp $1 $HWNDPARENT 0 +2
        StrCpy $2 yes
    !insertmacro Report "timer left the page while dragging (installer window holds the mouse: $2)"
    ${NSD_KillTimer} OnTimer
    Call Next
done:
FunctionEnd

Section
    !insertmacro Report "installing"
SectionEnd
