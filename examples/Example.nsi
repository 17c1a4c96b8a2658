; Pomerel sample installer.
;   makensis -DPLUGIN_DIR=<folder with x86-ansi/Pomerel.dll> -DOUT_FILE=<exe> Example.nsi
Unicode false
!ifndef PLUGIN_DIR
    !define PLUGIN_DIR "${__FILEDIR__}\..\Plugins"
!endif
!ifndef OUT_FILE
    !define OUT_FILE "PomerelExample.exe"
!endif
!addplugindir /x86-ansi "${PLUGIN_DIR}"

!include "MUI2.nsh"

Name "Pomerel Example"
OutFile "${OUT_FILE}"
InstallDir "$TEMP\PomerelExample"
RequestExecutionLevel user

!define MUI_CUSTOMFUNCTION_GUIINIT OnGuiInit
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function OnGuiInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Section "Example files"
    SetOutPath "$INSTDIR"
    FileOpen $0 "$INSTDIR\readme.txt" w
    FileWrite $0 "Installed by the Pomerel example.$\r$\n"
    FileClose $0
SectionEnd
