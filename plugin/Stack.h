// The installer's string stack. Only this layer knows how wide a stack character is.
#pragma once

int PopString(char* buffer);
int PopStringN(char* buffer, int size);
void PushString(const char* text);
int ParseInt(const char* text);
int PopInt();
