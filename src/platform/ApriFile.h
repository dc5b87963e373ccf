// Files the program keeps open while it starts other programs: opened so that those programs never get them.
#pragma once

#include <cstdio>
#include <filesystem>

namespace veltricanto {

// As std::fopen with `modo` ("rb", "r+b", "w+b"), the file never inherited by a program started afterwards.
// The path reaches the system whole on every system (through UTF-16 on Windows, whatever the code page).
std::FILE* ApriFileNonEreditabile(const std::filesystem::path& percorso, const char* modo);

// Whether a program started now would inherit the open file.
bool Ereditabile(std::FILE* file);

} // namespace veltricanto
