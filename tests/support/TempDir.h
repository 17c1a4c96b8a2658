// A fresh folder made the current directory for one test (the debug log is
// written to the current directory, and tests run in parallel).
#pragma once
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string path;  // Windows path, no trailing separator
    std::string File(const char* name) const { return path + "\\" + name; }
    std::string Read(const char* name) const;  // "" when missing
    void Write(const char* name, const std::string& bytes) const;

private:
    std::string previous;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
