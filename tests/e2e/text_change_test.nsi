; A skinned page with links: one relabelled with WM_SETTEXT beside one made
; with that text, a long sentence and a long path in small boxes.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
!include nsDialogs.nsh
Name "Pomerel texts"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow

Page custom TextPage
Page instfiles

Var relabel

!macro Report text
    FileOpen $9 "${E2E_DIR}\result.txt" a
    FileSeek $9 0 END
    FileWrite $9 "${text}$\r$\n"
    FileClose $9
!macroend

!macro WriteRect NAME HWND
    System::Call '*(i,i,i,i)p.R1'
    System::Call 'user32::GetWindowRect(p${HWND},pR1)'
    System::Call '*$R1(i.R2,i.R3,i.R4,i.R5)'
    System::Free $R1
    FileWrite $9 "${NAME}=$R2 $R3 $R4 $R5$\r$\n"
!macroend

!macro MakeLink HWND
    GetFunctionAddress $R0 OnLink
    Pomerel::Link ${HWND} $R0
!macroend

Function .onGUIInit
    Pomerel::DllInitalize
FunctionEnd

Function .onGUIEnd
    Pomerel::DllUnInitalize
FunctionEnd

Function OnLink
FunctionEnd

Function TextPage
    nsDialogs::Create 1018
    Pop $0
    Push "${BACK_IMAGE}"
    Push $0
    Pomerel::InitBkSkin
    Pop $R0
    !insertmacro Report "background=$R0"
    ${NSD_CreateLabel} 10 20 150 16 "An older and longer caption"
    Pop $relabel
    ${NSD_CreateLabel} 190 20 150 16 "Read the notes"
    Pop $2
    ${NSD_CreateLabel} 10 60 200 34 "Setup will install the program into the following folder. To install in a different folder, click Browse and select another folder."
    Pop $3
    ${NSD_CreateLabel} 230 60 110 34 "C:\Users\Someone\AppData\Local\PomerelExample\setup.exe"
    Pop $4
    !insertmacro MakeLink $relabel
    !insertmacro MakeLink $2
    !insertmacro MakeLink $3
    !insertmacro MakeLink $4
    FileOpen $9 "${E2E_DIR}\rects.tmp" w
    !insertmacro WriteRect relabelled $relabel
    !insertmacro WriteRect fresh $2
    !insertmacro WriteRect sentence $3
    !insertmacro WriteRect path $4
    FileClose $9
    Rename "${E2E_DIR}\rects.tmp" "${E2E_DIR}\rects.txt"
    ${NSD_CreateTimer} OnTimer 200
    nsDialogs::Show
FunctionEnd

; Once the test has seen the first look (seen.txt): the new text.
Function OnTimer
    ${If} ${FileExists} "${E2E_DIR}\seen.txt"
        ${NSD_KillTimer} OnTimer
        SendMessage $relabel ${WM_SETTEXT} 0 "STR:Read the notes"
        !insertmacro Report "relabelled=yes"
    ${EndIf}
FunctionEnd

Section
    !insertmacro Report "section=done"
SectionEnd
