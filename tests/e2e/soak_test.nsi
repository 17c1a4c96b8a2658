; A page with every kind of skinned control, for a long run of real input.
; Each click on the "sample" link appends the installer's GDI object count and
; heap use to samples.txt.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
!include WinMessages.nsh
Name "Pomerel Soak"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom SoakPage
Page instfiles

Var page
Var button1
Var button2
Var link
Var bar1
Var bar2
Var clicks

Function .onInit
    InitPluginsDir
    File "/oname=$PLUGINSDIR\background.jpg" "${ART_DIR}\mui-background.jpg"
    File "/oname=$PLUGINSDIR\page.png" "${ART_DIR}\page.png"
    File "/oname=$PLUGINSDIR\button.png" "${ART_DIR}\button.png"
    File "/oname=$PLUGINSDIR\track.png" "${ART_DIR}\track.png"
    File "/oname=$PLUGINSDIR\fill.png" "${ART_DIR}\fill.png"
    StrCpy $clicks 0
FunctionEnd

Function .onGUIInit
    Pomerel::DllInitalize
    Pomerel::InitBkSkin $HWNDPARENT "$PLUGINSDIR\background.jpg"
    Pop $0
    GetDlgItem $0 $HWNDPARENT 1
    Pomerel::SetBtnSkin $0 "$PLUGINSDIR\button.png"
    GetDlgItem $0 $HWNDPARENT 2
    Pomerel::SetBtnSkin $0 "$PLUGINSDIR\button.png"
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.r1'
    System::Call 'user32::GetWindowRect(p${HWND},p$1)'
    System::Call '*$1(i.r2,i.r3,i.r4,i.r5)'
    System::Free $1
    FileWrite $9 "${NAME} $2 $3 $4 $5$\n"
!macroend

Function SoakPage
    nsDialogs::Create 1018
    Pop $page
    Pomerel::InitBkSkin $page "$PLUGINSDIR\page.png"
    Pop $0
    ${NSD_CreateButton} 15 15 75 23 "One"
    Pop $button1
    Pomerel::SetBtnSkin $button1 "$PLUGINSDIR\button.png"
    ${NSD_OnClick} $button1 OnButton
    ${NSD_CreateButton} 105 15 75 23 "Two"
    Pop $button2
    Pomerel::SetBtnSkin $button2 "$PLUGINSDIR\button.png"
    ${NSD_OnClick} $button2 OnButton
    ${NSD_CreateLabel} 10u 40u 100u 12u "Take a sample"
    Pop $link
    GetFunctionAddress $0 OnSample
    Pomerel::Link $link $0
    ${NSD_CreateProgressBar} 10u 70u 200u 12u ""
    Pop $bar1
    Pomerel::InitProgress $bar1
    SendMessage $bar1 ${PBM_SETRANGE32} 0 100
    ${NSD_CreateProgressBar} 10u 90u 200u 12u ""
    Pop $bar2
    Pomerel::SetProgressSkin $bar2 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
    SendMessage $bar2 ${PBM_SETRANGE32} 0 100
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect page $page
    !insertmacro WriteRect one $button1
    !insertmacro WriteRect two $button2
    !insertmacro WriteRect link $link
    !insertmacro WriteRect bar1 $bar1
    !insertmacro WriteRect bar2 $bar2
    GetDlgItem $0 $HWNDPARENT 1
    !insertmacro WriteRect next $0
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    nsDialogs::Show
FunctionEnd

; Each button click moves both bars, so they repaint.
Function OnButton
    Pop $0
    IntOp $clicks $clicks + 7
    IntOp $clicks $clicks % 101
    SendMessage $bar1 ${PBM_SETPOS} $clicks 0
    SendMessage $bar2 ${PBM_SETPOS} $clicks 0
FunctionEnd

Function OnSample
    System::Call '${PROBE_DLL}::ProbeGdiObjects() i.r0'
    System::Call '${PROBE_DLL}::ProbeHeapBytes() i.r1'
    FileOpen $9 "${E2E_DIR}\samples.txt" a
    FileSeek $9 0 END
    FileWrite $9 "gdi=$0 heap=$1 clicks=$clicks$\n"
    FileClose $9
FunctionEnd

Section
SectionEnd
