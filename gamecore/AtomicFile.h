#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Writes a file through a temporary file beside it that is renamed into
// place only when every write reached the disk, so the old file is never
// left half-written. A symbolic link is followed to the file it names; the
// file keeps its mode; a path that is not a regular file, or a file that
// may not be written, is refused and left as it was. A temporary file that
// a killed save of the same file left behind is removed first.
// write returns false to abandon the file. Returns "" on success, else the
// text of the failure with its cause ("Failed to write a.gam: No space
// left on device").
std::string WriteFileAtomically(const std::string& path,
                                const std::function<bool(std::ostream&)>& write);
// The same for a file whose whole contents are at hand.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);
