#include "dialogs/DialogExport.h"
#include <string.h>
#include "plugin/Stack.h"

void RunDialogExport(MessageDialog& dialog, int textCount, const PluginChar* failureAnswer) {
    OwnedText* texts[4] = {&dialog.backgroundFile, &dialog.titleText, &dialog.messageText, &dialog.detailText};
    PluginChar buffer[1024];
    memset(buffer, 0, sizeof(buffer));
    for (int i = 0; i < textCount && i < 4; ++i) {
        // A missing value leaves the buffer empty; a long one is cut to 1023 bytes.
        PopStringN(buffer, TEXT_ROOM(buffer));
        texts[i]->Set(buffer);
        memset(buffer, 0, sizeof(buffer));
    }
    INT_PTR result = dialog.DoModal();
    PushString(result == 1 ? PLUGIN_TEXT("OK") : result == 2 ? PLUGIN_TEXT("CANCEL") : failureAnswer);
}
