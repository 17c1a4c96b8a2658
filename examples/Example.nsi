; Pomerel sample: a custom-window installer. The window has no system caption
; or border: its image carries the title, the user drags it by any painted
; part, and its own minimise and close boxes are image buttons on every page,
; the install page too, which run script functions (OnBtnClick). The push
; buttons are pills with soft edges. The pages are nsDialogs pages on painted
; backgrounds, with texts drawn over them, a link, an image check box and
; radio pair; the install page has the painted bar; the four message dialogs
; ask the installer's questions, with English captions. Captions, link, bar
; and dialogs have the sample's own colours.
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
;
; Stock: makensis -DPOMEREL_STOCK Example.nsi builds the same installer
; unskinned (the !ifndef POMEREL_STOCK blocks are left out), the reference the tests compare
; the skinned one with: same pages, texts and controls; the link and the
; window's boxes run their functions as nsDialogs clicks, and the four
; dialogs are system message boxes with the same texts (Dialog below).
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
!define TEXT_COLOUR 202020
!define HEADING_COLOUR 1F5FAE
; The sample's own colours, RRGGBB. Button captions: normal, hover, pressed,
; disabled, focused.
!macro CaptionColours _button
    ${Pomerel_SetBtnTextColors} ${_button} FFFFFF FFF1B8 D6E6F8 F4F7FA FFFFFF
!macroend
!define LINK_COLOURS "0A7F6F 12A58F 065A4E 9AA4AE"   ; normal, hover, pressed, disabled
!define PERCENT_COLOUR 123A66                        ; the bar's percentage
!define DIALOG_COLOURS "FFF1B8 1F5FAE 4A5560"        ; the dialogs' title, message, detail
; How long each install step takes, in milliseconds.
!ifndef STEP_MS
    !define STEP_MS 150
!endif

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
Var where      ; the page shown: welcome, folder, install, finish
Var stop       ; 1: the close box asked the install to end
Var answer
Var step       ; the section's own registers: the boxes' functions run
Var file       ; on the window's thread while it runs

; _out = "OK" or "Cancel": one of the plug-in's dialogs (Pomerel_ShowKIND),
; or in the stock installer a message box with its title and texts.
!macro Dialog _out _kind _title _message _detail
    !ifdef POMEREL_STOCK
        System::Call 'user32::MessageBox(p $HWNDPARENT, t "${_message}$\n${_detail}", t "${_title}", i 0x21) i .s'
        Pop ${_out}
        StrCmp ${_out} 1 0 +3
        StrCpy ${_out} "OK"
        Goto +2
        StrCpy ${_out} "Cancel"
    !else
        !if "${_kind}" == Warning
            ${Pomerel_ShowWarningDlg} ${_out} "$PLUGINSDIR\dialog.jpg" "${_title}" "${_message}"
        !else
            ${Pomerel_Show${_kind}Dlg} ${_out} "$PLUGINSDIR\dialog.jpg" "${_title}" "${_message}" "${_detail}"
        !endif
    !endif
!macroend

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

; An image of art/ and its art for 150 % and 200 %, into $PLUGINSDIR.
!macro ArtFiles _name
    File "/oname=$PLUGINSDIR\${_name}" "${__FILEDIR__}\art\${_name}"
    !searchparse /noerrors "${_name}" "" _ArtBase "." _ArtExt
    File "/oname=$PLUGINSDIR\${_ArtBase}@1.5x.${_ArtExt}" "${__FILEDIR__}\art\${_ArtBase}@1.5x.${_ArtExt}"
    File "/oname=$PLUGINSDIR\${_ArtBase}@2x.${_ArtExt}" "${__FILEDIR__}\art\${_ArtBase}@2x.${_ArtExt}"
    !undef _ArtBase _ArtExt
!macroend

Function .onInit
    InitPluginsDir
    ; Each image with its @1.5x and @2x art: the plug-in draws the one made
    ; for the screen's scale (120 DPI and up).
    !insertmacro ArtFiles window.png
    !insertmacro ArtFiles page.png
    !insertmacro ArtFiles button.png
    !insertmacro ArtFiles minimise.png
    !insertmacro ArtFiles close.png
    !insertmacro ArtFiles fill.png
    !insertmacro ArtFiles track.png
    !insertmacro ArtFiles dialog.jpg
    !insertmacro ArtFiles check.png
    !insertmacro ArtFiles radio.png
    StrCpy $linkClicks 0
    StrCpy $stop 0
    ${Pomerel_GetDpi} $dpi
FunctionEnd

!macro PlaceButton _id _x
    GetDlgItem $0 $HWNDPARENT ${_id}
    !insertmacro PlaceAt $0 ${_x} 317 80 26
    !ifndef POMEREL_STOCK
        ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\button.png"
        !insertmacro CaptionColours $0
    !endif
!macroend

; The main window exists here, hidden; no page does yet.
Function .onGUIInit
    ${Pomerel_DllInitalize}
    ; The dialogs' built-in captions are Simplified Chinese: this installer is English.
    ${Pomerel_SetDlgBtnText} Version "Replace" "Keep"
    ${Pomerel_SetDlgBtnText} Runing "Install now" "Later"
    ${Pomerel_SetDlgBtnText} DiskSpace "Retry" "Other folder"
    ${Pomerel_SetDlgBtnText} Warning "Quit" "Go on"
    ${Pomerel_SetDlgTextColors} ${DIALOG_COLOURS}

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

    !ifndef POMEREL_STOCK
        ${Pomerel_InitBkSkin} $0 $HWNDPARENT "$PLUGINSDIR\window.png"
    !endif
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
    !insertmacro Dialog $0 Warning "Pomerel Example" "Quit the setup?" ""
    ${If} $0 != "OK"
        Abort   ; go on with the setup
    ${EndIf}
FunctionEnd

; The window's own minimise and close boxes, in the title band of the page
; PARENT: made on every page, the install page too, where nsDialogs is not
; there to hear their clicks; OnBtnClick runs their functions. (Stock: plain
; buttons, which nsDialogs hears on its own pages.)
!macro WindowBox _x _art _name _function
    !insertmacro Rect ${_x} 12 18 16
    ${If} $where == install
        System::Call 'user32::CreateWindowEx(i 0, t "BUTTON", t "", i 0x50000000, i R0, i R1, i R2, i R3, p $page, p 0, p 0, p 0) p .r0'
    ${Else}
        nsDialogs::CreateControl BUTTON 0x50000000 0 $R0 $R1 $R2 $R3 ""
        Pop $0
        !ifdef POMEREL_STOCK
            ${NSD_OnClick} $0 Stock${_function}
        !endif
    ${EndIf}
    !ifndef POMEREL_STOCK
        ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\${_art}"
        ; An image without a caption: screen readers read this name.
        ${Pomerel_SetAccName} $0 "${_name}"
        GetFunctionAddress $1 ${_function}
        ${Pomerel_OnBtnClick} $0 $1
    !endif
!macroend
!macro WindowBoxes
    !insertmacro WindowBox 452 minimise.png "Minimize" OnMinimise
    !insertmacro WindowBox 474 close.png "Close" OnClose
!macroend

; A page on its painted background, with the window's boxes and a heading.
!macro BeginPage _where _heading
    StrCpy $where ${_where}
    nsDialogs::Create 1018
    Pop $page
    !ifndef POMEREL_STOCK
        ${Pomerel_InitBkSkin} $0 $page "$PLUGINSDIR\page.png"
    !endif
    !insertmacro WindowBoxes
    !insertmacro Rect 24 58 370 24
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "${_heading}"
    Pop $label
    !ifndef POMEREL_STOCK
        ${Pomerel_SetTransparent} $0 $label ${HEADING_COLOUR}
    !endif
    CreateFont $0 "Tahoma" 12 700
    SendMessage $label ${WM_SETFONT} $0 0
!macroend

; A text drawn over the page: it repaints cleanly when it changes.
!macro PageText _x _y _width _height _text
    !insertmacro Rect ${_x} ${_y} ${_width} ${_height}
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "${_text}"
    Pop $label
    !ifndef POMEREL_STOCK
        ${Pomerel_SetTransparent} $0 $label ${TEXT_COLOUR}
    !endif
!macroend

Function OnMinimise
    ShowWindow $HWNDPARENT ${SW_MINIMIZE}
FunctionEnd

!ifdef POMEREL_STOCK
    ; nsDialogs gives its click functions the control.
    Function StockOnMinimise
        Pop $0
        Call OnMinimise
    FunctionEnd
    Function StockOnClose
        Pop $0
        Call OnClose
    FunctionEnd
    Function StockOnLinkClick
        Pop $0
        Call OnLinkClick
    FunctionEnd
!endif

; Before the install, as the window's close command: Cancel, so .onUserAbort
; asks. While the sections run Cancel is off: the box asks itself, and the
; section ends the installer at its next step (a function here runs beside
; the install: it keeps to a variable). After the install, with Cancel off,
; it goes on as Next: the finish page, then the end.
Function OnClose
    ${If} $where == install
        !insertmacro Dialog $answer Warning "Pomerel Example" "Stop the installation and quit?" ""
        ${If} $answer == "OK"
            StrCpy $stop 1
        ${EndIf}
    ${ElseIf} $where == installed
    ${OrIf} $where == finish
        SendMessage $HWNDPARENT ${WM_COMMAND} 1 0   ; as Next: on to the end
    ${Else}
        SendMessage $HWNDPARENT ${WM_CLOSE} 0 0
    ${EndIf}
FunctionEnd

Function WelcomeCreate
    !insertmacro BeginPage welcome "Welcome to Pomerel Example"
    !insertmacro PageText 24 94 370 72 \
        "This installer is skinned by the Pomerel plug-in. The whole window is an image: drag it by any painted part. The buttons are image buttons, the page is painted, and the line below is a link."
    ; nsDialogs labels have SS_NOTIFY, which a link needs for the mouse.
    !insertmacro Rect 24 184 250 16
    ${NSD_CreateLabel} $R0 $R1 $R2 $R3 "What does a link do? Click here."
    Pop $0
    !ifdef POMEREL_STOCK
        ${NSD_OnClick} $0 StockOnLinkClick
    !else
        GetFunctionAddress $1 OnLinkClick
        ${Pomerel_Link} $0 $1
        ${Pomerel_SetLinkColors} $0 ${LINK_COLOURS}
    !endif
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
    !insertmacro Dialog $0 Version "Pomerel Example" \
        "Replace version 0.9 with 1.0.0?" "Your settings are kept."
    ${If} $0 != "OK"
        Abort   ; stay on the page
    ${EndIf}
FunctionEnd

!macro CheckSkin _art
    !ifndef POMEREL_STOCK
        ${Pomerel_SetCheckSkin} $1 $0 "$PLUGINSDIR\${_art}" ${TEXT_COLOUR}
    !endif
!macroend

Function FolderCreate
    !insertmacro BeginPage folder "Choose the install folder"
    !insertmacro PageText 24 94 370 32 \
        "Pomerel Example will be installed in this folder. To choose another, click Browse."
    !insertmacro Rect 24 136 280 22
    ${NSD_CreateDirRequest} $R0 $R1 $R2 $R3 "$INSTDIR"
    Pop $folder
    !insertmacro Rect 314 134 80 26
    ${NSD_CreateButton} $R0 $R1 $R2 $R3 "&Browse..."
    Pop $0
    !ifndef POMEREL_STOCK
        ${Pomerel_SetBtnSkin} $0 "$PLUGINSDIR\button.png"
        !insertmacro CaptionColours $0
    !endif
    ${NSD_OnClick} $0 OnBrowse
    !insertmacro PageText 24 176 370 16 "Space required: 1 KB"
    ; Drawn over the page from the art's frames, with its soft edges.
    !insertmacro Rect 24 204 250 16
    ${NSD_CreateCheckbox} $R0 $R1 $R2 $R3 "Create a &desktop shortcut"
    Pop $0
    !insertmacro CheckSkin check.png
    !insertmacro Rect 24 228 250 16
    ${NSD_CreateFirstRadioButton} $R0 $R1 $R2 $R3 "&Typical setup"
    Pop $0
    !insertmacro CheckSkin radio.png
    ${NSD_Check} $0
    !insertmacro Rect 24 250 250 16
    ${NSD_CreateAdditionalRadioButton} $R0 $R1 $R2 $R3 "&Full setup"
    Pop $0
    !insertmacro CheckSkin radio.png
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
    !insertmacro Dialog $0 Runing "Pomerel Example" \
        "Pomerel Example is running." "Install now closes it."
    ${If} $0 != "OK"
        Quit    ; later
    ${EndIf}
    !insertmacro Dialog $0 DiskSpace "Pomerel Example" \
        "Not enough space on the disk." "Free some space, or choose another folder."
    ${If} $0 != "OK"
        Abort   ; choose another folder
    ${EndIf}
FunctionEnd

; The install page is the stock one: painted, with the window's boxes, and
; its controls laid out on the page.
Function InstallShow
    StrCpy $where install
    FindWindow $page "#32770" "" $HWNDPARENT
    !insertmacro PlaceAt $page 0 0 ${WINDOW_WIDTH} ${PAGE_HEIGHT}
    !ifndef POMEREL_STOCK
        ${Pomerel_InitBkSkin} $0 $page "$PLUGINSDIR\page.png"
    !endif
    !insertmacro WindowBoxes
    GetDlgItem $0 $page 1031   ; the installer's icon: the title band has the name
    ShowWindow $0 ${SW_HIDE}
    GetDlgItem $0 $page 1006   ; the status text
    !ifndef POMEREL_STOCK
        ${Pomerel_SetTransparent} $1 $0 ${TEXT_COLOUR}
    !endif
    !insertmacro PlaceAt $0 24 58 370 16
    GetDlgItem $1 $page 1004   ; the bar
    !insertmacro PlaceAt $1 24 80 370 20
    !ifndef POMEREL_STOCK
        ${Pomerel_InitProgress} $1
        ${Pomerel_SetProgressSkin} $1 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
        ${Pomerel_SetProgressTextColor} $1 ${PERCENT_COLOUR}
    !endif
    GetDlgItem $0 $page 1016   ; the details
    !insertmacro PlaceAt $0 24 112 370 170
FunctionEnd

Function FinishCreate
    !insertmacro BeginPage finish "Pomerel Example is installed"
    !insertmacro PageText 24 94 370 48 "The files are in $INSTDIR."
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:&Finish"
    GetDlgItem $0 $HWNDPARENT 3
    EnableWindow $0 0
    GetDlgItem $0 $HWNDPARENT 2   ; nothing to cancel any more
    EnableWindow $0 0
    nsDialogs::Show
FunctionEnd

Section "Example files"
    SetOutPath "$INSTDIR"
    StrCpy $step 1
    ${Do}
        ${If} $stop == 1
            DetailPrint "Stopped by the close box."
            Quit
        ${EndIf}
        FileOpen $file "$INSTDIR\file$step.txt" w
        FileWrite $file "Example file $step, installed by the Pomerel example.$\r$\n"
        FileClose $file
        DetailPrint "Installed file$step.txt"
        Sleep ${STEP_MS}
        IntOp $step $step + 1
    ${LoopUntil} $step > 12
    StrCpy $where installed   ; the close box closes as the window's close command
SectionEnd
