; One page of the controls the plug-in skins, a message dialog and the
; install's bar, built skinned (-DSKIN) or stock, for an accessibility
; client in another process to read both ways.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
!include "${INCLUDE_DIR}\Pomerel.nsh"
Name "Pomerel access"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
ShowInstDetails show
InstallDir "$TEMP\pomerel-access"

Page custom ControlsPage
Page instfiles "" InstShow

Var page
Var options
Var check
Var label
Var link
Var box

!define ART "${INCLUDE_DIR}\..\examples\art"

Function .onGUIInit
!ifdef SKIN
    InitPluginsDir
    File "/oname=$PLUGINSDIR\page.png" "${ART}\page.png"
    File "/oname=$PLUGINSDIR\button.png" "${ART}\button.png"
    File "/oname=$PLUGINSDIR\check.png" "${ART}\check.png"
    File "/oname=$PLUGINSDIR\close.png" "${ART}\close.png"
    File "/oname=$PLUGINSDIR\dialog.jpg" "${ART}\dialog.jpg"
    ${Pomerel_DllInitalize}
!endif
FunctionEnd

Function .onGUIEnd
!ifdef SKIN
    ${Pomerel_DllUnInitalize}
!endif
FunctionEnd

; Written last, as one rename: the test reads it whole.
!macro Mark NAME
    FileOpen $9 "${E2E_DIR}\${NAME}.tmp" w
    FileWrite $9 "${NAME}$\n"
    FileClose $9
    Rename "${E2E_DIR}\${NAME}.tmp" "${E2E_DIR}\${NAME}.txt"
!macroend

Function ControlsPage
    nsDialogs::Create 1018
    Pop $page
    ${NSD_CreateButton} 10u 10u 80u 14u "&Options"
    Pop $options
    ${NSD_OnClick} $options OnOptions
    ${NSD_CreateCheckBox} 10u 30u 120u 12u "&Desktop icon"
    Pop $check
    ${NSD_Check} $check
    ${NSD_CreateLabel} 10u 50u 200u 12u "Welcome && thanks"
    Pop $label
    ${NSD_CreateLabel} 10u 70u 120u 12u "Visit the &site"
    Pop $link
    ${NSD_CreateButton} 250u 10u 12u 10u ""
    Pop $box
!ifdef SKIN
    ${Pomerel_InitBkSkin} $0 $page "$PLUGINSDIR\page.png"
    ${Pomerel_SetBtnSkin} $options "$PLUGINSDIR\button.png"
    ${Pomerel_SetCheckSkin} $0 $check "$PLUGINSDIR\check.png" "000000"
    ${Pomerel_SetTransparent} $0 $label "000000"
    GetFunctionAddress $0 OnLink
    ${Pomerel_Link} $link $0
    ${Pomerel_SetBtnSkin} $box "$PLUGINSDIR\close.png"
    ${Pomerel_SetAccName} $box "Close"
!endif
    !insertmacro Mark page
    nsDialogs::Show
FunctionEnd

Function OnLink
    !insertmacro Mark link
FunctionEnd

Function OnOptions
    Pop $0
!ifdef SKIN
    ${Pomerel_ShowWarningDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel access" "Options are not ready"
!else
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Options are not ready"
!endif
FunctionEnd

Function InstShow
!ifdef SKIN
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $0 $0 1004
    ${Pomerel_InitProgress} $0
!endif
FunctionEnd

; Steps in a row, no loop: the bar only moves on, through many percentages.
!macro Steps
    Sleep 20
    DetailPrint "Step"
    Sleep 20
    DetailPrint "Step"
    Sleep 20
    DetailPrint "Step"
    Sleep 20
    DetailPrint "Step"
    Sleep 20
    DetailPrint "Step"
!macroend

Section
    !insertmacro Mark install
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Steps
    !insertmacro Mark done
SectionEnd
