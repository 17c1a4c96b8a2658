; A skinned page of a real installer on which the user turns high contrast
; on and then off again (the page's two stock buttons, through the test's
; probe): a skinned button and a link beside their stock twins.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addplugindir /${PLUGIN_FLAVOUR} "${PROBE_DIR}"
!include nsDialogs.nsh
Name "Pomerel contrast"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom ContrastPage
Page instfiles

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Function ContrastPage
    nsDialogs::Create 1018
    Pop $0
    Push "${BACKGROUND}"
    Push $0
    Pomerel::InitBkSkin
    Pop $1
    ${NSD_CreateButton} 10 10 100 30 "Skinned"
    Pop $1
    Push "${SPRITE}"
    Push $1
    Pomerel::SetBtnSkin
    ${NSD_CreateButton} 130 10 100 30 "Skinned"
    Pop $1
    ${NSD_CreateLabel} 10 110 100 20 "Visit the site"
    Pop $1
    GetFunctionAddress $2 Visited
    Push $2
    Push $1
    Pomerel::Link
    ${NSD_CreateLabel} 130 110 100 20 "Visit the site"
    Pop $1
    ${NSD_CreateButton} 10 60 100 26 "Contrast on"
    Pop $1
    ${NSD_OnClick} $1 ContrastOn
    ${NSD_CreateButton} 130 60 100 26 "Contrast off"
    Pop $1
    ${NSD_OnClick} $1 ContrastOff
    nsDialogs::Show
FunctionEnd

Function ContrastOn
    Pop $0
    Probe::HighContrastOn
FunctionEnd

Function ContrastOff
    Pop $0
    Probe::HighContrastOff
FunctionEnd

Function Visited
FunctionEnd

Section
SectionEnd
