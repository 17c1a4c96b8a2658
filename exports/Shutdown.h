// The end of a run: what DllUnInitalize does, and what the host's unload
// message does for a run that never called it.
#pragma once

// Every skin given back, then GDI+ stopped. Anything else that holds GDI+
// objects is released here too, before the stop. Skins whose thread did not
// answer stay, and so does GDI+ for them. Harmless when repeated; an export
// after it starts GDI+ again.
void ShutDown();
