; Pomerel sample: a custom-window installer. The window has no system caption
; or border: its image carries the title, the user drags it by any painted
; part, and its own minimise and close boxes are image buttons. The pages are
; nsDialogs pages on painted backgrounds, with a link, an image check box and
; radio pair; the install page has the painted bar; the four message dialogs
; ask the installer's questions, with English captions.
;
;   makensis Example.nsi                  (from the package's Examples\Pomerel)
;   makensis -DUNICODE_INSTALLER=false -DPLUGIN_FLAVOUR=x86-ansi Example.nsi
;   makensis -DPLUGIN_DIR=... -DINCLUDE_DIR=... -DOUT_FILE=... Example.nsi
;
; A Unicode installer (the default since NSIS 3.07) needs the x86-unicode
; build, an 8-bit one the x86-ansi build.
;
; High DPI: the installer says it is DPI-aware (ManifestDPIAware), so Windows
; tells it the real DPI instead of stretching its window as a bitmap, and it
; lays its window and every control out from the 96 DPI numbers below times
; the scale (Pomerel_GetDpi, Pomerel_Scale). Fonts given in points grow by
; themselves.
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
ManifestDPIAware true
ShowInstDetails show
InstallColors /windows
BrandingText " "

; The window is its image, window.png: 500 x 360 at 96 DPI, stretched at
; any other. Each page covers the top 500 x 300 with page.png (the title band
; and the page); the buttons sit in the band below. Every number is a 96 DPI
; pixel; the Px and Rect macros scale it.
!define WINDOW_WIDTH 500
!define WINDOW_HEIGHT 360
!define PAGE_HEIGHT 300
!define PAGE_COLOUR 0xF5F9FD   ; page.png's flat colour, under the texts
!define TEXT_COLOUR 0x202020
!define HEADING_COLOUR 0x1F5FAE

Page custom WelcomeCreate WelcomeLeave
Page custom FolderCreate FolderLeave
Page instfiles "" InstallShow
Page custom FinishCreate

Var page
Var label
Var linkLabel
Var linkClicks
Var folder
Var dpi

; _out = _value pixels at 96 DPI, at this screen's DPI.
!macro Px _out _value
    ${Pomerel_Scale} ${_out} ${_value} $dpi
!macroend

; $R0 $R1 $R2 $R3 = a rectangle of the 96 DPI layout, at this screen's DPI.
!macro Rect _x _y _width _height
    !insertmacro Px $R0 ${_x}
    !insertmacro Px $R1 ${_y}
    !insertmacro Px $R2 ${_width}
    !insertmacro Px $R3 ${_height}
!macroend

; The control's window placed at the rectangle (SWP_NOZORDER | SWP_NOACTIVATE).
!macro PlaceAt _window _x _y _width _height
    !insertmacro Rect ${_x} ${_y} ${_width} ${_height}
    System::Call "user32::SetWindowPos(p ${_window}, p 0, i R0, i R1, i R2, i R3, i 0x14)"
!macroend

Function .onInit
    InitPluginsDir
    File "/oname=$PLUGINSDIR\window.png" "${__FILEDIR__}\art\window.png"
    File "/oname=$PLUGINSDIR\page.png" "${__FILEDIR__}\art\page.png"
    File "/oname=$PLUGINSDIR\button.png" "${__FILEDIR__}\art\button.png"
    File "/oname=$PLUGINSDIR\minimise.png" "${__FILEDIR__}\art\minimise.png"
    File "/oname=$PLUGINSDIR\close.png" "${__FILEDIR__}\art\close.png"
    File "/oname=$PLUGINSDIR\fill.png" "${__FILEDIR__}\art\fill.png"
    File "/oname=$PLUGINSDIR\track.png" "${__FILEDIR__}\art\track.png"
    File "/oname=$PLUGINSDIR\dialog.jpg" "${__FILEDIR__}\art\dialog.jpg"
    File "/oname=$PLUGINSDIR\check.png" "${__FILEDIR__}\art\check.png"
    File "/oname=$PLUGINSDIR\radio.png" "${__FILEDIR__}\art\radio.png"
    StrCpy $linkClicks 0
    ${Pomerel_GetDpi} $dpi
FunctionEnd

!macro PlaceButton _id _x
    GetDlgItem $0 $HWNDPARENT ${_id}
    !insertmacro PlaceAt $0 ${_x} 317 80 26
    ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\button.png"
!macroend

; The main window exists here, hidden; no page does yet.
Function .onGUIInit
    ${Pomerel_DllInitalize}
    ; The dialogs' built-in captions are Simplified Chinese: this installer is English.
    ${Pomerel_SetDlgBtnText} Version "Replace" "Keep"
    ${Pomerel_SetDlgBtnText} Runing "Install now" "Later"
    ${Pomerel_SetDlgBtnText} DiskSpace "Retry" "Other folder"
    ${Pomerel_SetDlgBtnText} Warning "Quit" "Go on"

    ; No caption and no border: the image is the whole window.
    System::Call "user32::GetWindowLong(p $HWNDPARENT, i -16) i .r0"
    IntOp $1 0x00C40000 ~              ; WS_CAPTION | WS_THICKFRAME
    IntOp $0 $0 & $1
    System::Call "user32::SetWindowLong(p $HWNDPARENT, i -16, i r0)"
    System::Call "user32::GetWindowLong(p $HWNDPARENT, i -20) i .r0"
    IntOp $1 0x00020301 ~              ; the edges: dialog, window, client, static
    IntOp $0 $0 & $1
    System::Call "user32::SetWindowLong(p $HWNDPARENT, i -20, i r0)"
    ; Sized to the image at this DPI, centred on the screen.
    !insertmacro Px $2 ${WINDOW_WIDTH}
    !insertmacro Px $3 ${WINDOW_HEIGHT}
    System::Call "user32::GetSystemMetrics(i 0) i .r0"
    System::Call "user32::GetSystemMetrics(i 1) i .r1"
    IntOp $0 $0 - $2
    IntOp $0 $0 / 2
    IntOp $1 $1 - $3
    IntOp $1 $1 / 2
    System::Call "user32::SetWindowPos(p $HWNDPARENT, p 0, i r0, i r1, i r2, i r3, i 0x24)"

    ; Every page is placed where control 1018 is: the top of the window.
    GetDlgItem $0 $HWNDPARENT 1018
    !insertmacro PlaceAt $0 0 0 ${WINDOW_WIDTH} ${PAGE_HEIGHT}
    ; The branding text and its line would be stock boxes on the image.
    GetDlgItem $0 $HWNDPARENT 1028
    ShowWindow $0 ${SW_HIDE}
    GetDlgItem $0 $HWNDPARENT -1
    ShowWindow $0 ${SW_HIDE}

    ${Pomerel_InitBkSkin} $0 $HWNDPARENT "$PLUGINSDIR\window.png"
    ; At 96 DPI the buttons are the sprite's size (80 x 26), so its frames
    ; fit exactly; at any other the frames are stretched.
    !insertmacro PlaceButton 2 20    ; Cancel
    !insertmacro PlaceButton 3 314   ; Back
    !insertmacro PlaceButton 1 400   ; Next
FunctionEnd

Function .onGUIEnd
    ${Pomerel_DllUnInitalize}
FunctionEnd

; Cancel, the window's close box and Alt+F4 all come here.
Function .onUserAbort
    ${Pomerel_ShowWarningDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" "Quit the setup?"
    ${If} $0 != "OK"
        Abort   ; go on with the setup
    ${EndIf}
FunctionEnd

; A page on its painted background, with the window's minimise and close
; boxes in its title band (they belong to the page, so their clicks reach
; the script through nsDialogs).
!macro BeginPage _heading
    nsDialogs::Create 1018
    Pop $page
    ${Pomerel_InitBkSkin} $0 $page "$PLUGINSDIR\page.png"
    !insertmacro Rect 452 12 18 16
    ${NSD_CreateButton} $R0 $R1 $R2 $R3 ""
    Pop $0
    ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\minimise.png"
    ${NSD_OnClick} $0 OnMinimise
    !insertmacro Rect 474 12 18 16
    ${NSD_CreateButton} $R0 $R1 $R2 $R3 ""
    Pop $0
    ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\close.png"
    ${NSD_OnClick} $0 OnClose
    !insertmacro Rect 24 58 370 24
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "${_heading}"
    Pop $label
    SetCtlColors $label ${HEADING_COLOUR} ${PAGE_COLOUR}
    CreateFont $0 "Tahoma" 12 700
    SendMessage $label ${WM_SETFONT} $0 0
!macroend

; A text on the page's flat colour: opaque, so it repaints cleanly when it changes.
!macro PageText _x _y _width _height _text
    !insertmacro Rect ${_x} ${_y} ${_width} ${_height}
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "${_text}"
    Pop $label
    SetCtlColors $label ${TEXT_COLOUR} ${PAGE_COLOUR}
!macroend

Function OnMinimise
    Pop $0
    ShowWindow $HWNDPARENT ${SW_MINIMIZE}
FunctionEnd

Function OnClose
    Pop $0
    SendMessage $HWNDPARENT ${WM_COMMAND} 2 0   ; as Cancel: .onUserAbort asks
FunctionEnd

Function WelcomeCreate
    !insertmacro BeginPage "Welcome to Pomerel Example"
    !insertmacro PageText 24 94 370 72 \
        "This installer is skinned by the Pomerel plug-in. The whole window is an image: drag it by any painted part. The buttons are image buttons, the page is painted, and the line below is a link."
    ; nsDialogs labels have SS_NOTIFY, which a link needs for the mouse.
    !insertmacro Rect 24 184 250 16
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "What does a link do? Click here."
    Pop $0
    GetFunctionAddress $1 OnLinkClick
    ${Pomerel_Link} $0 $1
    !insertmacro PageText 24 206 370 16 ""
    StrCpy $linkLabel $label
    nsDialogs::Show
FunctionEnd

; Runs inside the link's click, on the window's thread.
Function OnLinkClick
    IntOp $linkClicks $linkClicks + 1
    ${NSD_SetText} $linkLabel "The link ran a script function ($linkClicks)."
FunctionEnd

; A real installer asks only when it finds an earlier version (in the
; registry, say); the sample always asks, so that you see the dialog.
Function WelcomeLeave
    ${Pomerel_ShowVersionDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" \
        "Replace version 0.9 with 1.0.0?" "Your settings are kept."
    ${If} $0 != "OK"
        Abort   ; stay on the page
    ${EndIf}
FunctionEnd

Function FolderCreate
    !insertmacro BeginPage "Choose the install folder"
    !insertmacro PageText 24 94 370 32 \
        "Pomerel Example will be installed in this folder. To choose another, click Browse."
    !insertmacro Rect 24 136 280 22
    ${NSD_CreateDirRequest} $R0 $R1 $R2 $R3 "$INSTDIR"
    Pop $folder
    !insertmacro Rect 314 134 80 26
    ${NSD_CreateButton} $R0 $R1 $R2 $R3 "&Browse..."
    Pop $0
    ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\button.png"
    ${NSD_OnClick} $0 OnBrowse
    !insertmacro PageText 24 176 370 16 "Space required: 1 KB"
    ; Drawn over the page from the art's frames, with its soft edges.
    !insertmacro Rect 24 204 250 16
    ${NSD_CreateCheckbox} $R0 $R1 $R2 $R3 "Create a &desktop shortcut"
    Pop $0
    ${Pomerel_SetCheckSkin} $1 $0 "$PLUGINSDIR\check.png" ${TEXT_COLOUR}
    !insertmacro Rect 24 228 250 16
    ${NSD_CreateFirstRadioButton} $R0 $R1 $R2 $R3 "&Typical setup"
    Pop $0
    ${Pomerel_SetCheckSkin} $1 $0 "$PLUGINSDIR\radio.png" ${TEXT_COLOUR}
    ${NSD_Check} $0
    !insertmacro Rect 24 250 250 16
    ${NSD_CreateAdditionalRadioButton} $R0 $R1 $R2 $R3 "&Full setup"
    Pop $0
    ${Pomerel_SetCheckSkin} $1 $0 "$PLUGINSDIR\radio.png" ${TEXT_COLOUR}
    nsDialogs::Show
FunctionEnd

Function OnBrowse
    Pop $0
    ${NSD_GetText} $folder $0
    nsDialogs::SelectFolderDialog "Choose the install folder" $0
    Pop $0
    ${If} $0 != "error"
        ${NSD_SetText} $folder $0
    ${EndIf}
FunctionEnd

; A real installer asks these only when the program is running or the disk
; is short; the sample asks both, so that you see them.
Function FolderLeave
    ${NSD_GetText} $folder $INSTDIR
    ${Pomerel_ShowRuningDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" \
        "Pomerel Example is running." "Install now closes it."
    ${If} $0 != "OK"
        Quit    ; later
    ${EndIf}
    ${Pomerel_ShowDiskSpaceDlg} $0 "$PLUGINSDIR\dialog.jpg" "Pomerel Example" \
        "Not enough space on the disk." "Free some space, or choose another folder."
    ${If} $0 != "OK"
        Abort   ; choose another folder
    ${EndIf}
FunctionEnd

; The install page is the stock one: painted, and its controls laid out on
; the page.
Function InstallShow
    FindWindow $page "#32770" "" $HWNDPARENT
    !insertmacro PlaceAt $page 0 0 ${WINDOW_WIDTH} ${PAGE_HEIGHT}
    ${Pomerel_InitBkSkin} $0 $page "$PLUGINSDIR\page.png"
    GetDlgItem $0 $page 1031   ; the installer's icon: the title band has the name
    ShowWindow $0 ${SW_HIDE}
    GetDlgItem $0 $page 1006   ; the status text
    SetCtlColors $0 ${TEXT_COLOUR} ${PAGE_COLOUR}
    !insertmacro PlaceAt $0 24 58 370 16
    GetDlgItem $1 $page 1004   ; the bar
    !insertmacro PlaceAt $1 24 80 370 20
    ${Pomerel_InitProgress} $1
    ${Pomerel_SetProgressSkin} $1 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
    GetDlgItem $0 $page 1016   ; the details
    !insertmacro PlaceAt $0 24 112 370 170
FunctionEnd

Function FinishCreate
    !insertmacro BeginPage "Pomerel Example is installed"
    !insertmacro PageText 24 94 370 48 "The files are in $INSTDIR."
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
