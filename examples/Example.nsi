; Pomerel sample installer: a skinned main window, skinned buttons, a link
; that runs a script function, a painted progress bar on the install page,
; and a message dialog whose answer the script uses.
;
;   makensis Example.nsi                  (from the package's Examples\Pomerel)
;   makensis -DUNICODE_INSTALLER=false -DPLUGIN_FLAVOUR=x86-ansi Example.nsi
;   makensis -DPLUGIN_DIR=... -DINCLUDE_DIR=... -DOUT_FILE=... Example.nsi
;
; A Unicode installer (the default since NSIS 3.07) needs the x86-unicode
; build, an 8-bit one the x86-ansi build.
!ifndef UNICODE_INSTALLER
    !define UNICODE_INSTALLER true
!endif
!ifndef PLUGIN_FLAVOUR
    !define PLUGIN_FLAVOUR x86-unicode
!endif
!ifndef PLUGIN_DIR
    !define PLUGIN_DIR "${__FILEDIR__}\..\..\Plugins\${PLUGIN_FLAVOUR}"
!endif
!ifndef INCLUDE_DIR
    !define INCLUDE_DIR "${__FILEDIR__}\..\..\Include"
!endif
!ifndef OUT_FILE
    !define OUT_FILE "PomerelExample.exe"
!endif
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"

!include "Pomerel.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

Name "Pomerel Example"
Caption "Pomerel Example Setup"
OutFile "${OUT_FILE}"
InstallDir "$TEMP\PomerelExample"
RequestExecutionLevel user
ShowInstDetails show
BrandingText " "

Page custom WelcomePage
Page directory "" "" DirectoryLeave
Page instfiles "" InstallShow
Page custom FinishPage

Var label
Var link
Var linkClicks

Function .onInit
    InitPluginsDir
    File "/oname=$PLUGINSDIR\background.jpg" "${__FILEDIR__}\art\background.jpg"
    File "/oname=$PLUGINSDIR\page.jpg" "${__FILEDIR__}\art\page.jpg"
    File "/oname=$PLUGINSDIR\button.png" "${__FILEDIR__}\art\button.png"
    File "/oname=$PLUGINSDIR\dialog.jpg" "${__FILEDIR__}\art\dialog.jpg"
    StrCpy $linkClicks 0
FunctionEnd

; The main window exists here, hidden; no page does yet.
Function .onGUIInit
    ${Pomerel_DllInitalize}
    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "$PLUGINSDIR\background.jpg"
    GetDlgItem $1 $HWNDPARENT 1   ; Next
    ${Pomerel_SetBtnSkin} $1 "$PLUGINSDIR\button.png"
    GetDlgItem $1 $HWNDPARENT 2   ; Cancel
    ${Pomerel_SetBtnSkin} $1 "$PLUGINSDIR\button.png"
    GetDlgItem $1 $HWNDPARENT 3   ; Back
    ${Pomerel_SetBtnSkin} $1 "$PLUGINSDIR\button.png"
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

; A custom page painted from its own image, with texts drawn over it.
!macro PomerelPage _title _text
    nsDialogs::Create 1018
    Pop $0
    ${Pomerel_InitBkSkin} $1 $0 "$PLUGINSDIR\page.jpg"
    ${NSD_CreateLabel} 10u 8u 280u 14u "${_title}"
    Pop $label
    SetCtlColors $label 0x1F5FAE transparent
    CreateFont $1 "Tahoma" 12 700
    SendMessage $label ${WM_SETFONT} $1 0
    ${NSD_CreateLabel} 10u 30u 280u 40u "${_text}"
    Pop $label
    SetCtlColors $label 0x202020 transparent
!macroend

Function WelcomePage
    !insertmacro PomerelPage "Welcome to Pomerel Example" \
        "This installer is skinned by the Pomerel plug-in: the window and this page are painted from images, the buttons are image buttons, and the line below is a link."
    ; nsDialogs labels have SS_NOTIFY, which a link needs for the mouse.
    ${NSD_CreateLabel} 10u 80u 200u 12u "What does a link do? Click here."
    Pop $link
    GetFunctionAddress $0 OnLinkClick
    ${Pomerel_Link} $link $0
    nsDialogs::Show
FunctionEnd

; Runs inside the link's click, on the window's thread.
Function OnLinkClick
    IntOp $linkClicks $linkClicks + 1
    ${Pomerel_ShowWarningDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" "The link ran a script function ($linkClicks)."
FunctionEnd

; The answer of the dialog decides whether the installer goes on.
Function DirectoryLeave
    ${Pomerel_ShowVersionDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" "Install to this folder?" "$INSTDIR"
    ${If} $0 != "OK"
        Abort   ; stay on the page
    ${EndIf}
FunctionEnd

; The install page's bar: NSIS sets it to 0..30000 with the 16-bit message,
; which the painted bar does not follow, so the script sends the 32-bit one.
Function InstallShow
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1004
    ${Pomerel_InitProgress} $1
    SendMessage $1 ${PBM_SETRANGE32} 0 30000
FunctionEnd

Function FinishPage
    !insertmacro PomerelPage "Pomerel Example is installed" "The files are in $INSTDIR."
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:&Finish"
    GetDlgItem $0 $HWNDPARENT 3
    EnableWindow $0 0
    nsDialogs::Show
FunctionEnd

Section "Example files"
    SetOutPath "$INSTDIR"
    StrCpy $0 1
    ${Do}
        FileOpen $1 "$INSTDIR\file$0.txt" w
        FileWrite $1 "Example file $0, installed by the Pomerel example.$\r$\n"
        FileClose $1
        DetailPrint "Installed file$0.txt"
        Sleep 150
        IntOp $0 $0 + 1
    ${LoopUntil} $0 > 12
SectionEnd
