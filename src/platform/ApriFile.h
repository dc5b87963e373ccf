// Files the program keeps open while it starts other programs: opened so that those programs never get them.
#pragma once

#include <cstdio>
#include <filesystem>

namespace veltricanto {

// As std::fopen with `modo` ("rb", "r+b", "w+b"), the file never inherited by a program started afterwards.
// The path reaches the system whole on every system (through UTF-16 on Windows, whatever the code page).
std::FILE* ApriFileNonEreditabile(const std::filesystem::path& percorso, const char* modo);

// The call log's open, for reading and writing: the file at `percorso`, or, with `crea`, a new one made there
// when nothing is under the name. Never through a symbolic link that belongs to another user (root's and the
// user's own are followed): planted in a folder others can write, it would have the program write wherever it
// points. Such a link gives nothing, with `collegamentoAltrui` true; any other failure nothing with errno
// set.
std::FILE* ApriFileSenzaCollegamentiAltrui(const std::filesystem::path& percorso, bool crea,
                                           bool& collegamentoAltrui);

// For reading a file whole, as ApriFileNonEreditabile(percorso, "rb"), without ever waiting on what is not a
// regular file: a FIFO would wait for a writer, a terminal for its user. Such a file is opened without
// waiting, seen for what it is and closed: nothing comes back, with `regolare` false. For a failure to open,
// nothing comes back with errno set and `regolare` true.
std::FILE* ApriFileRegolare(const std::filesystem::path& percorso, bool& regolare);

// Whether a program started now would inherit the open file.
bool Ereditabile(std::FILE* file);

// Whether `percorso` still names the open file: false when the file was deleted, renamed or replaced by
// another under that name while it stayed open.
bool StessoFile(std::FILE* file, const std::filesystem::path& percorso);

// Cuts the open file to `lunghezza` bytes; false when the system refuses.
bool AccorciaFile(std::FILE* file, long lunghezza);

} // namespace veltricanto
