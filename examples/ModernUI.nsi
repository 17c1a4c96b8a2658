; Pomerel sample: a Modern UI 2 installer, in English and Simplified Chinese
; (chosen from the system's language). The main window, its buttons, the
; install bar and a link on the welcome page are skinned from
; MUI_CUSTOMFUNCTION_GUIINIT and the pages' show callbacks; the pages stay
; Modern UI's own.
;
;   makensis ModernUI.nsi                 (from the package's Examples\Pomerel)
;   makensis -DUNICODE_INSTALLER=false -DPLUGIN_FLAVOUR=x86-ansi ModernUI.nsi
;   makensis -DPLUGIN_DIR=... -DINCLUDE_DIR=... -DOUT_FILE=... ModernUI.nsi
;
; Stock: makensis -DPOMEREL_STOCK ModernUI.nsi builds the same installer
; unskinned (the !ifndef POMEREL_STOCK blocks are left out), the reference
; the tests compare the skinned one with: the link runs its function as an
; nsDialogs click, and the dialogs are system message boxes with the same
; texts (Dialog below).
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
    !define OUT_FILE "PomerelModernUI.exe"
!endif
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!addincludedir "${INCLUDE_DIR}"

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "Pomerel.nsh"

Name "Pomerel Modern UI"
OutFile "${OUT_FILE}"
InstallDir "$TEMP\PomerelModernUI"
RequestExecutionLevel user
; Told the real DPI: without this line Windows stretches the window as a
; bitmap (readable, but blurred) at 125 % and above.
ManifestDPIAware true
ShowInstDetails show
BrandingText " "

!define MUI_CUSTOMFUNCTION_GUIINIT SkinInit
!define MUI_CUSTOMFUNCTION_ABORT AskQuit
; The install page stays up when it is done, with its painted bar.
!define MUI_FINISHPAGE_NOAUTOCLOSE

!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${__FILEDIR__}\License.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_SHOW InstallShow
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString LinkText ${LANG_ENGLISH} "What does a link do? Click here."
LangString LinkText ${LANG_SIMPCHINESE} "链接能做什么？请点击这里。"
LangString LinkAnswer ${LANG_ENGLISH} "The link ran a script function."
LangString LinkAnswer ${LANG_SIMPCHINESE} "链接运行了一个脚本函数。"
LangString QuitQuestion ${LANG_ENGLISH} "Quit the setup?"
LangString QuitQuestion ${LANG_SIMPCHINESE} "退出安装程序吗？"
LangString FilesSection ${LANG_ENGLISH} "Example files"
LangString FilesSection ${LANG_SIMPCHINESE} "示例文件"
LangString NotesSection ${LANG_ENGLISH} "Notes"
LangString NotesSection ${LANG_SIMPCHINESE} "说明"

; _out = "OK" or "Cancel": the plug-in's warning dialog, or in the stock
; installer a message box with its title and text.
!macro Dialog _out _message
    !ifdef POMEREL_STOCK
        System::Call 'user32::MessageBox(p $HWNDPARENT, t "${_message}", t "Pomerel Modern UI", i 0x21) i .s'
        Pop ${_out}
        StrCmp ${_out} 1 0 +3
        StrCpy ${_out} "OK"
        Goto +2
        StrCpy ${_out} "Cancel"
    !else
        ${Pomerel_ShowWarningDlg} ${_out} "$PLUGINSDIR\dialog.jpg" "Pomerel Modern UI" "${_message}"
    !endif
!macroend

Function .onInit
    InitPluginsDir
    File "/oname=$PLUGINSDIR\background.jpg" "${__FILEDIR__}\art\mui-background.jpg"
    File "/oname=$PLUGINSDIR\button.png" "${__FILEDIR__}\art\mui-button.png"
    File "/oname=$PLUGINSDIR\fill.png" "${__FILEDIR__}\art\fill.png"
    File "/oname=$PLUGINSDIR\track.png" "${__FILEDIR__}\art\track.png"
    File "/oname=$PLUGINSDIR\dialog.jpg" "${__FILEDIR__}\art\dialog.jpg"
FunctionEnd

; Modern UI's own .onGUIInit has set the window up; no page exists yet.
Function SkinInit
    ${Pomerel_DllInitalize}
    ; The dialogs' built-in captions are Simplified Chinese, right for the
    ; Chinese installer; the English one gets English captions.
    ${If} $LANGUAGE == ${LANG_ENGLISH}
        ${Pomerel_SetDlgBtnText} Warning "OK" "Cancel"
    ${EndIf}
    !ifdef POMEREL_STOCK
        Return   ; the stock look
    !endif
    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "$PLUGINSDIR\background.jpg"
    ; The (empty) branding text and the box behind it would stay stock grey
    ; boxes on the painted window; Modern UI shows them again on most pages,
    ; so they are made transparent rather than hidden.
    GetDlgItem $0 $HWNDPARENT 1028
    SetCtlColors $0 "" transparent
    GetDlgItem $0 $HWNDPARENT 1256
    SetCtlColors $0 "" transparent
    ; Next, Cancel, Back. Their size follows the language and the DPI; the
    ; sprite's frames are stretched to whatever size they have.
    ${ForEach} $1 1 3 + 1
        GetDlgItem $0 $HWNDPARENT $1
        ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\button.png"
    ${Next}
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

Function AskQuit
    !insertmacro Dialog $0 "$(QuitQuestion)"
    ${If} $0 != "OK"
        Abort
    ${EndIf}
FunctionEnd

; The welcome page is an nsDialogs page: a show callback can add to it.
Function WelcomeShow
    ${NSD_CreateLabel} 120u 180u 190u 12u "$(LinkText)"
    Pop $0
    SetCtlColors $0 "" "${MUI_BGCOLOR}"
    !ifdef POMEREL_STOCK
        ${NSD_OnClick} $0 OnLinkClick   ; it gives the function the control
    !else
        GetFunctionAddress $1 OnLinkClick
        ${Pomerel_Link} $0 $1
    !endif
FunctionEnd

Function OnLinkClick
    !ifdef POMEREL_STOCK
        Pop $0
    !endif
    !insertmacro Dialog $0 "$(LinkAnswer)"
FunctionEnd

Function InstallShow
    !ifndef POMEREL_STOCK
        GetDlgItem $1 $mui.InstFilesPage 1004
        ${Pomerel_InitProgress} $1
        ${Pomerel_SetProgressSkin} $1 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
    !endif
FunctionEnd

Section "!$(FilesSection)" SecFiles
    SectionIn RO
    SetOutPath "$INSTDIR"
    StrCpy $0 1
    ${Do}
        FileOpen $1 "$INSTDIR\file$0.txt" w
        FileWrite $1 "Example file $0, installed by the Pomerel Modern UI sample.$\r$\n"
        FileClose $1
        DetailPrint "file$0.txt"
        Sleep 100
        IntOp $0 $0 + 1
    ${LoopUntil} $0 > 10
SectionEnd

Section "$(NotesSection)" SecNotes
    SetOutPath "$INSTDIR"
    FileOpen $1 "$INSTDIR\notes.txt" w
    FileWrite $1 "Notes of the Pomerel Modern UI sample.$\r$\n"
    FileClose $1
SectionEnd
