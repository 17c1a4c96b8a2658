; Pomerel.nsh: one macro per Pomerel export. Each takes its arguments in
; reading order and pushes them in the order the plug-in takes them, and
; leaves the stack as it found it whatever the call used: a call that stops
; early (a handle that names no window) leaves arguments behind, and the macro
; removes them. Works in 8-bit and Unicode installers.
;
;   !include "Pomerel.nsh"
;   ${Pomerel_DllInitalize}
;   ${Pomerel_InitBkSkin} $0 $HWNDPARENT "$PLUGINSDIR\bg.jpg"      ; $0 = sucess | error
;   ${Pomerel_SetBtnSkin} $1 "$PLUGINSDIR\btn.png"
;   ${Pomerel_SetBtnSkin} $1 "$PLUGINSDIR\btn.border1.png"          ; frame corners of 1 px (default 3)
;   ; Extract btn@1.5x.png and btn@2x.png beside btn.png: drawn at 150 % and 200 %.
;   ${Pomerel_Link} $2 $3                                            ; $3 from GetFunctionAddress
;   ${Pomerel_SetTransparent} $0 $5 "FFFFFF"                           ; $0 = sucess | error
;   ${Pomerel_SetCheckSkin} $0 $6 "$PLUGINSDIR\check.png" "FFFFFF"     ; $0 = sucess | error
;   ${Pomerel_InitProgress} $4
;   ${Pomerel_SetProgressSkin} $4 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
;   ${Pomerel_SetDlgBtnText} Version "Yes" "No"                      ; for the rest of the run
;   ${Pomerel_SetBtnTextColors} $1 FFFFFF FFE680 C0C0C0 808080 FFFFFF ; normal hover pressed disabled focused
;   ${Pomerel_OnBtnClick} $1 $5                                      ; $5 from GetFunctionAddress
;   ${Pomerel_SetAccName} $1 "Close"                                 ; what a screen reader calls an image button
;   ${Pomerel_SetLinkColors} $2 80C0FF B0E0FF 4080C0 707070          ; normal hover pressed disabled
;   ${Pomerel_SetProgressTextColor} $4 none                          ; or a colour
;   ${Pomerel_SetDlgTextColors} FFFFFF FFD080 E0E0E0                 ; title message detail, from here on
;   ${Pomerel_ShowWarningDlg} $0 "$PLUGINSDIR\dlg.jpg" "Title" "Message"   ; $0 = OK | CANCEL
;   ${Pomerel_GetDpi} $5                                             ; $5 = 96, 120, 144, 192...
;   ${Pomerel_Scale} $6 500 $5                                       ; $6 = 500 px at that DPI
;   ${Pomerel_DllUnInitalize}

!ifndef POMEREL_NSH
!define POMEREL_NSH

!define _POMEREL_MARK "Pomerel.nsh: end of arguments"

; Pops everything down to and including the mark; $0 is kept.
!macro _Pomerel_DropToMark
    Exch $0
    StrCmp $0 "${_POMEREL_MARK}" +4
    Exch
    Pop $0
    Goto -3
    Pop $0
!macroend

!macro _Pomerel_DllInitalize
    Pomerel::DllInitalize
!macroend
!define Pomerel_DllInitalize "!insertmacro _Pomerel_DllInitalize"

!macro _Pomerel_DllUnInitalize
    Pomerel::DllUnInitalize
!macroend
!define Pomerel_DllUnInitalize "!insertmacro _Pomerel_DllUnInitalize"

!macro _Pomerel_InitBkSkin _out _hwnd _image
    Push "${_POMEREL_MARK}"
    Push `${_image}`
    Push `${_hwnd}`
    Pomerel::InitBkSkin
    Pop ${_out}
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_InitBkSkin "!insertmacro _Pomerel_InitBkSkin"

!macro _Pomerel_SetBtnSkin _hwnd _image
    Push "${_POMEREL_MARK}"
    Push `${_image}`
    Push `${_hwnd}`
    Pomerel::SetBtnSkin
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_SetBtnSkin "!insertmacro _Pomerel_SetBtnSkin"

!macro _Pomerel_Link _hwnd _function
    Push "${_POMEREL_MARK}"
    Push `${_function}`
    Push `${_hwnd}`
    Pomerel::Link
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_Link "!insertmacro _Pomerel_Link"

; A static text, check box or radio button drawn over what lies beneath it,
; in the colour given as RRGGBB (also #RRGGBB or 0xRRGGBB).
!macro _Pomerel_SetTransparent _out _hwnd _color
    Push "${_POMEREL_MARK}"
    Push `${_color}`
    Push `${_hwnd}`
    Pomerel::SetTransparent
    Pop ${_out}
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_SetTransparent "!insertmacro _Pomerel_SetTransparent"

; A check box or radio button whose mark is a frame of an image strip: frames
; stacked top to bottom, four per check value (normal, hover, pressed,
; disabled), unchecked then checked, then indeterminate for three-state boxes.
!macro _Pomerel_SetCheckSkin _out _hwnd _image _color
    Push "${_POMEREL_MARK}"
    Push `${_color}`
    Push `${_image}`
    Push `${_hwnd}`
    Pomerel::SetCheckSkin
    Pop ${_out}
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_SetCheckSkin "!insertmacro _Pomerel_SetCheckSkin"

!macro _Pomerel_InitProgress _hwnd
    Push "${_POMEREL_MARK}"
    Push `${_hwnd}`
    Pomerel::InitProgress
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_InitProgress "!insertmacro _Pomerel_InitProgress"

!macro _Pomerel_SetProgressSkin _hwnd _fill _background
    Push "${_POMEREL_MARK}"
    Push `${_background}`
    Push `${_fill}`
    Push `${_hwnd}`
    Pomerel::SetProgressSkin
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_SetProgressSkin "!insertmacro _Pomerel_SetProgressSkin"

; The answering dialogs: the answer is on top, whatever else the call left.
!macro _Pomerel_Dialog4 _export _out _background _title _message _detail
    Push "${_POMEREL_MARK}"
    Push `${_detail}`
    Push `${_message}`
    Push `${_title}`
    Push `${_background}`
    Pomerel::${_export}
    Pop ${_out}
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_ShowVersionDlg "!insertmacro _Pomerel_Dialog4 ShowVersionDlg"
!define Pomerel_ShowRuningDlg "!insertmacro _Pomerel_Dialog4 ShowRuningDlg"
!define Pomerel_ShowDiskSpaceDlg "!insertmacro _Pomerel_Dialog4 ShowDiskSpaceDlg"

!macro _Pomerel_ShowWarningDlg _out _background _title _message
    Push "${_POMEREL_MARK}"
    Push `${_message}`
    Push `${_title}`
    Push `${_background}`
    Pomerel::ShowWarningDlg
    Pop ${_out}
    !insertmacro _Pomerel_DropToMark
!macroend
!define Pomerel_ShowWarningDlg "!insertmacro _Pomerel_ShowWarningDlg"

; A dialog's two button captions, left (answers OK) and right (CANCEL), for
; the rest of the run: Version, Runing, DiskSpace or Warning. An empty caption
; keeps the built-in (Simplified Chinese) one. Takes all three values.
!macro _Pomerel_SetDlgBtnText _dialog _left _right
    Push `${_right}`
    Push `${_left}`
    Push `${_dialog}`
    Pomerel::SetDlgBtnText
!macroend
!define Pomerel_SetDlgBtnText "!insertmacro _Pomerel_SetDlgBtnText"

; The screen's DPI as the installer is told it: 96 at 100 %, 120 at 125 %,
; 144 at 150 %, 192 at 200 %. Without "ManifestDPIAware true" Windows tells
; the installer 96 and stretches its window as a bitmap.
!macro _Pomerel_GetDpi _out
    Pomerel::GetDpi
    Pop ${_out}
!macroend
!define Pomerel_GetDpi "!insertmacro _Pomerel_GetDpi"

; A length in pixels of a layout made for 96 DPI, at the DPI from
; Pomerel_GetDpi, rounded to the nearest pixel. _out may be either input.
!macro _Pomerel_Scale _out _pixels _dpi
    IntOp ${_out} ${_pixels} * ${_dpi}
    IntOp ${_out} ${_out} + 48
    IntOp ${_out} ${_out} / 96
!macroend
!define Pomerel_Scale "!insertmacro _Pomerel_Scale"

; Colours are RRGGBB in hex, as SetCtlColors takes them ("0x" or "#" before
; them is fine); "none" draws no text; an empty value is the built-in colour.
; These calls always take all their values.

; An image button's caption, per state.
!macro _Pomerel_SetBtnTextColors _hwnd _normal _hover _pressed _disabled _focused
    Push `${_focused}`
    Push `${_disabled}`
    Push `${_pressed}`
    Push `${_hover}`
    Push `${_normal}`
    Push `${_hwnd}`
    Pomerel::SetBtnTextColors
!macroend
!define Pomerel_SetBtnTextColors "!insertmacro _Pomerel_SetBtnTextColors"

; A link's text, per state; a focused link shows its normal colour.
!macro _Pomerel_SetLinkColors _hwnd _normal _hover _pressed _disabled
    Push `${_disabled}`
    Push `${_pressed}`
    Push `${_hover}`
    Push `${_normal}`
    Push `${_hwnd}`
    Pomerel::SetLinkColors
!macroend
!define Pomerel_SetLinkColors "!insertmacro _Pomerel_SetLinkColors"

; A painted bar's percentage; "none" shows no percentage.
!macro _Pomerel_SetProgressTextColor _hwnd _color
    Push `${_color}`
    Push `${_hwnd}`
    Pomerel::SetProgressTextColor
!macroend
!define Pomerel_SetProgressTextColor "!insertmacro _Pomerel_SetProgressTextColor"

; The message dialogs' title, message and detail line, for the rest of the
; run, over the dialog's picture.
!macro _Pomerel_SetDlgTextColors _title _message _detail
    Push `${_detail}`
    Push `${_message}`
    Push `${_title}`
    Pomerel::SetDlgTextColors
!macroend
!define Pomerel_SetDlgTextColors "!insertmacro _Pomerel_SetDlgTextColors"

; Runs a function (from GetFunctionAddress; 0 for none) at every click of an
; image button: mouse, Space, Enter on the focused button, Alt+mnemonic or
; BM_CLICK, on any page and on the main window.
!macro _Pomerel_OnBtnClick _hwnd _function
    Push `${_function}`
    Push `${_hwnd}`
    Pomerel::OnBtnClick
!macroend
!define Pomerel_OnBtnClick "!insertmacro _Pomerel_OnBtnClick"

; Names a skinned image button for screen readers (one without a caption,
; such as a close box). Pushes nothing.
!macro _Pomerel_SetAccName _hwnd _name
    Push `${_name}`
    Push `${_hwnd}`
    Pomerel::SetAccName
!macroend
!define Pomerel_SetAccName "!insertmacro _Pomerel_SetAccName"

!endif
