; An nsDialogs page on a painted background with a text, an image check box,
; an image radio pair and a check box drawn over the page; then the install
; page's status text and the branding text drawn over their windows.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"
!include nsDialogs.nsh
!include LogicLib.nsh
!include Pomerel.nsh
Name "Pomerel checks"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails hide
BrandingText "Pomerel branding"

Page custom ChecksPage
Page instfiles "" InstShow

Var space
Var shortcut
Var typical
Var full
Var start

!macro Report text
    FileOpen $9 "${E2E_DIR}\result.txt" a
    FileSeek $9 0 END
    FileWrite $9 "${text}$\r$\n"
    FileClose $9
!macroend

!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.R1'
    System::Call 'user32::GetWindowRect(p${HWND},pR1)'
    System::Call '*$R1(i.R2,i.R3,i.R4,i.R5)'
    System::Free $R1
    FileWrite $9 "${NAME}=$R2 $R3 $R4 $R5$\r$\n"
!macroend

Function .onGUIInit
    ${Pomerel_DllInitalize}
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

Function ChecksPage
    nsDialogs::Create 1018
    Pop $0
    ${Pomerel_InitBkSkin} $R0 $0 "${BACK_IMAGE}"
    !insertmacro Report "background=$R0"
    ${NSD_CreateLabel} 10 8 200 14 "Space available: 50 MB"
    Pop $space
    ${NSD_CreateCheckbox} 10 30 200 16 "&Desktop shortcut"
    Pop $shortcut
    ${NSD_CreateFirstRadioButton} 10 54 200 16 "&Typical"
    Pop $typical
    ${NSD_CreateAdditionalRadioButton} 10 74 200 16 "&Full"
    Pop $full
    ${NSD_CreateCheckbox} 10 98 200 16 "&Start menu entry"
    Pop $start
    ${NSD_Check} $typical
    ${Pomerel_SetTransparent} $R0 $space "FFFFFF"
    !insertmacro Report "space=$R0"
    ${Pomerel_SetCheckSkin} $R0 $shortcut "${CHECK_IMAGE}" "FFFFFF"
    !insertmacro Report "desktop=$R0"
    ${Pomerel_SetCheckSkin} $R0 $typical "${CHECK_IMAGE}" "FFFFFF"
    !insertmacro Report "typical=$R0"
    ${Pomerel_SetCheckSkin} $R0 $full "${CHECK_IMAGE}" "FFFFFF"
    !insertmacro Report "full=$R0"
    ${Pomerel_SetTransparent} $R0 $start "FFFF80"
    !insertmacro Report "start=$R0"
    ${NSD_OnClick} $shortcut OnDesktop
    ${NSD_OnClick} $typical OnRadio
    ${NSD_OnClick} $full OnRadio
    ${NSD_OnClick} $start OnStart
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect space $space
    !insertmacro WriteRect desktop $shortcut
    !insertmacro WriteRect typical $typical
    !insertmacro WriteRect full $full
    !insertmacro WriteRect start $start
    GetDlgItem $R6 $HWNDPARENT 1
    !insertmacro WriteRect next $R6
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    ${NSD_CreateTimer} OnTimer 100
    nsDialogs::Show
FunctionEnd

; Where the keyboard focus is, for the test to know which control may show
; a focus rectangle.
Function OnTimer
    System::Call 'user32::GetFocus()p.r1'
    StrCpy $2 other
    ${If} $1 == $shortcut
        StrCpy $2 desktop
    ${ElseIf} $1 == $typical
        StrCpy $2 typical
    ${ElseIf} $1 == $full
        StrCpy $2 full
    ${ElseIf} $1 == $start
        StrCpy $2 start
    ${EndIf}
    FileOpen $9 "${E2E_DIR}\focus.tmp" w
    FileWrite $9 "$2"
    FileClose $9
    Delete "${E2E_DIR}\focus.txt"
    Rename "${E2E_DIR}\focus.tmp" "${E2E_DIR}\focus.txt"
FunctionEnd

Function OnDesktop
    Pop $1
    ${NSD_GetState} $1 $2
    !insertmacro Report "click desktop $2"
    ${If} $2 == ${BST_CHECKED}
        ${NSD_SetText} $space "Space available: 56 GB"
    ${Else}
        ${NSD_SetText} $space "Space available: 50 MB"
    ${EndIf}
FunctionEnd

Function OnRadio
    Pop $1
    ${NSD_GetState} $typical $2
    ${NSD_GetState} $full $3
    !insertmacro Report "click radio $2 $3"
FunctionEnd

Function OnStart
    Pop $1
    ${NSD_GetState} $1 $2
    !insertmacro Report "click start $2"
FunctionEnd

Function InstShow
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1006
    ${Pomerel_SetTransparent} $R0 $1 "C00000"
    !insertmacro Report "status=$R0"
    GetDlgItem $2 $HWNDPARENT 1028
    ${Pomerel_SetTransparent} $R0 $2 "0000C0"
    !insertmacro Report "branding=$R0"
    FileOpen $9 "${E2E_DIR}\inst-rects.tmp" w
    !insertmacro WriteRect status $1
    !insertmacro WriteRect branding $2
    FileClose $9
    Rename "${E2E_DIR}\inst-rects.tmp" "${E2E_DIR}\inst-rects.txt"
FunctionEnd

!macro WaitFor NAME
    ${DoUntil} ${FileExists} "${E2E_DIR}\${NAME}"
        Sleep 50
    ${Loop}
!macroend

; The status text gets a long text, then a short one: the test looks at each.
Section
    SetDetailsPrint textonly
    DetailPrint "Copying a much longer file name into its place.dat"
    !insertmacro Report "status long"
    !insertmacro WaitFor "seen-long.txt"
    DetailPrint "Done"
    !insertmacro Report "status short"
    !insertmacro WaitFor "seen-short.txt"
SectionEnd
