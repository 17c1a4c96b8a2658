; Pushes values, calls the plug-in, and writes what it pops to a file.
Unicode ${UNICODE_INSTALLER}
!addplugindir /${PLUGIN_FLAVOUR} "${PLUGIN_DIR}"
Name "Pomerel stack"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
SilentInstall silent

Section
    FileOpen $9 "${E2E_DIR}\result.txt" w
    Push "bottom"
    Push "second"
    Push "first"
    Pomerel::DllInitalize
    FileWrite $9 "pluginsdir=$PLUGINSDIR$\n"
    System::Call 'kernel32::GetModuleHandle(t "Pomerel.dll") p.r0'
    IntCmp $0 0 0 loaded loaded
        FileWrite $9 "loaded=no$\n"
        Goto checked
    loaded:
        FileWrite $9 "loaded=yes$\n"
    checked:
    Pop $1
    Pop $2
    Pop $3
    FileWrite $9 "popped=$1,$2,$3$\n"
    Pomerel::DllUnInitalize
    Push "after"
    Pop $4
    FileWrite $9 "after=$4$\n"
    FileClose $9
SectionEnd
