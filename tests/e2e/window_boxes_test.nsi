; A custom window with its own image minimise and close boxes: two on the
; main window (made in .onGUIInit), two on each page (an nsDialogs page and
; the install page). Every box runs its script function through
; Pomerel::OnBtnClick; a close box ends the installer from any page.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include "Pomerel.nsh"
!include "nsDialogs.nsh"
!include "WinMessages.nsh"
!include "FileFunc.nsh"
Name "Pomerel boxes"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails nevershow
BrandingText " "

Page custom WelcomeCreate
Page instfiles "" InstallShow

Var where     ; the page shown: welcome, install
Var closing   ; set by a close box on the install page; the section ends then
Var box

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

; An image box on PARENT at X Y that runs FUNCTION; its handle in $box.
; ReportRect uses $1 to $5: the boxes' places are kept in $R0 to $R2.
!macro Box PARENT X Y SPRITE FUNCTION
    System::Call 'user32::CreateWindowEx(i 0, t "BUTTON", t "", i 0x50000000, i ${X}, i ${Y}, i 18, i 16, p ${PARENT}, p 0, p 0, p 0) p .s'
    Pop $box
    ${Pomerel_SetBtnSkin} $box "${SPRITE}"
    GetFunctionAddress $0 ${FUNCTION}
    ${Pomerel_OnBtnClick} $box $0
!macroend

Function .onGUIInit
    ${Pomerel_DllInitalize}
    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "${BACK_IMAGE}"
    ; In the buttons' band, left of Back: no page ever covers it.
    GetDlgItem $0 $HWNDPARENT 3
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p r0, p r1)'
    System::Call 'user32::ScreenToClient(p $HWNDPARENT, p r1)'
    System::Call '*$1(i.R1,i.R2)'
    System::Free $1
    IntOp $R0 $R1 - 50
    !insertmacro Box $HWNDPARENT $R0 $R2 "${MINIMISE}" OnMainMinimise
    !insertmacro ReportRect main-minimise $box
    IntOp $R0 $R1 - 26
    !insertmacro Box $HWNDPARENT $R0 $R2 "${CLOSE}" OnMainClose
    !insertmacro ReportRect main-close $box
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

; No taskbar under the test's bare X server: the window comes back at once.
!macro Minimise WHO
    ShowWindow $HWNDPARENT ${SW_MINIMIZE}
    System::Call 'user32::IsIconic(p $HWNDPARENT) i .r0'
    !insertmacro Report "${WHO} minimise on $where: iconic $0"
    ShowWindow $HWNDPARENT ${SW_RESTORE}
!macroend

; The install thread cannot be stopped by Cancel: the section ends itself.
!macro Close WHO
    !insertmacro Report "${WHO} close on $where"
    StrCmp $where install 0 +3
        StrCpy $closing 1
        Goto +2
    SendMessage $HWNDPARENT ${WM_COMMAND} 2 0
!macroend

Function OnMainMinimise
    !insertmacro Minimise main
FunctionEnd
Function OnMainClose
    !insertmacro Close main
FunctionEnd
Function OnPageMinimise
    !insertmacro Minimise page
FunctionEnd
Function OnPageClose
    !insertmacro Close page
FunctionEnd

; Both boxes in the top right corner of the page PAGE.
!macro PageBoxes PAGE
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetClientRect(p ${PAGE}, p r1)'
    System::Call '*$1(i,i,i.R1)'
    System::Free $1
    IntOp $R0 $R1 - 44
    !insertmacro Box ${PAGE} $R0 4 "${MINIMISE}" OnPageMinimise
    !insertmacro ReportRect $where-minimise $box
    IntOp $R0 $R1 - 22
    !insertmacro Box ${PAGE} $R0 4 "${CLOSE}" OnPageClose
    !insertmacro ReportRect $where-close $box
!macroend

Function WelcomeCreate
    StrCpy $where welcome
    nsDialogs::Create 1018
    Pop $1
    ${Pomerel_InitBkSkin} $0 $1 "${BACK_IMAGE}"
    StrCpy $8 $1
    !insertmacro PageBoxes $8
    ${NSD_CreateLabel} 10u 30u 200u 12u "Welcome"
    Pop $0
    GetDlgItem $0 $HWNDPARENT 1
    !insertmacro ReportRect next $0
    nsDialogs::Show
FunctionEnd

Function InstallShow
    StrCpy $where install
    FindWindow $8 "#32770" "" $HWNDPARENT
    !insertmacro PageBoxes $8
FunctionEnd

Section
    StrCpy $closing 0
    !insertmacro Report "installing"
    ; Its own register: the boxes' functions run on the window's thread meanwhile.
    StrCpy $R9 0
    loop:
        StrCmp $closing 1 closed
        Sleep 100
        IntOp $R9 $R9 + 1
        IntCmp $R9 300 0 loop
    !insertmacro Report "install ran out of time"
    Return
    closed:
    !insertmacro Report "install closed"
    Quit
SectionEnd
