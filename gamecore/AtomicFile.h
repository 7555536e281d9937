#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// Writes a file through a temporary file beside it that is renamed into
// place only when every write succeeded, so the old file is never left
// half-written. write returns false to abandon the file. Returns "" on
// success, else the text of the failure.
std::string WriteFileAtomically(const std::string& path,
                                const std::function<bool(std::ostream&)>& write);
// The same for a file whose whole contents are at hand.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);
