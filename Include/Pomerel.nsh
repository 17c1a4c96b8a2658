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
;   ${Pomerel_InitProgress} $4
;   ${Pomerel_SetProgressSkin} $4 "$PLUGINSDIR\fill.png" "$PLUGINSDIR\track.png"
;   ${Pomerel_SetDlgBtnText} Version "Yes" "No"                      ; for the rest of the run
;   ${Pomerel_ShowWarningDlg} $0 "$PLUGINSDIR\dlg.jpg" "Title" "Message"   ; $0 = OK | CANCEL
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

!endif
