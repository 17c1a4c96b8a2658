#include "dialogs/DialogExport.h"
#include <string.h>
#include "plugin/Stack.h"

void RunDialogExport(MessageDialog& dialog, int textCount, const PluginChar* failureAnswer) {
    OwnedText* texts[4] = {&dialog.backgroundFile, &dialog.titleText, &dialog.messageText, &dialog.detailText};
    PluginChar buffer[1024];
    memset(buffer, 0, sizeof(buffer));
    bool stored = true;
    for (int i = 0; i < textCount && i < 4; ++i) {
        // A missing value leaves the buffer empty; a long one is cut to 1023 bytes.
        PopStringN(buffer, TEXT_ROOM(buffer));
        // Every value is taken whatever happens, so that the stack stays balanced.
        if (stored) stored = texts[i]->Set(buffer);
        memset(buffer, 0, sizeof(buffer));
    }
    // A question with a text missing is not the script's question: it is not asked.
    INT_PTR result = stored ? dialog.DoModal() : -1;
    PushString(result == 1 ? PLUGIN_TEXT("OK") : result == 2 ? PLUGIN_TEXT("CANCEL") : failureAnswer);
}
