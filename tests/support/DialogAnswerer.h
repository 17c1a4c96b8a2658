// Answers every message dialog of the calling thread as soon as it shows, so
// that a dialog export returns without a second thread.
#pragma once
#include <windows.h>
#include <string>

class DialogAnswerer {
public:
    explicit DialogAnswerer(int command = IDOK);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    int command;  // the command the next dialog gets
    int shown;    // dialogs answered so far
    // The texts of the last dialog answered, as it showed: its own, then its
    // controls' in order, each followed by '|'.
    std::string texts;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    HHOOK hook;
};
