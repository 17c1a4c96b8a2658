#include "plugin/Preamble.h"
#include "plugin/GdiplusLife.h"
#include "plugin/Globals.h"

void RecordCall(int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra) {
    g_stringSize = stringSize;
    g_stackTop = stackTop;
    g_variables = variables;
    // The host frees a plug-in after each call unless it is registered; skinned
    // windows call into this module long after the export returned. Older
    // hosts have no such entry: the record ends before it.
    if (extra && extra->execFlags && extra->execFlags->plugin_api_version >= PluginApiVersion1 &&
        extra->RegisterPluginCallback)
        extra->RegisterPluginCallback((HMODULE)g_moduleInstance, HostMessage);
}

void Preamble(int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra) {
    RecordCall(stringSize, variables, stackTop, extra);
    StartGdiplus();
}
