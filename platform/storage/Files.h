#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, as strings of bytes. Every failure is a std::runtime_error whose text starts with the file's path and
/// says what went wrong, such as "…/Wendle/Game.DataSettings: cannot open: Permission denied".
///
///     Files::Write(Paths::current().persistentData + "/notes.txt", "hello");
///     std::optional<std::string> notes = Files::Read(path, 64 * 1024);
///
/// Nothing here ever waits on what stands at a path: a named pipe or a device is refused at once.
namespace Platform::Files {

constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

/// Nothing when there is no such file. Only an ordinary file of at most `largest` bytes is read (a link is followed);
/// a folder, a pipe, a device or a larger file throws.
std::optional<std::string> Read(const std::filesystem::path& path, size_t largest = kAnySize);

/// Makes the folder if need be. The bytes go to a temporary file that takes the old one's place only once it is safely
/// on the disk, so a failure or a power cut at any moment leaves the old content or the new, never a mixture.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Keeps the bytes of a damaged file beside it as "<path>.damaged", in place of any earlier copy, so that a person can
/// still mend it once the game has written a sound file in its place. Returns the copy's path.
std::string KeepDamaged(const std::filesystem::path& path, std::string_view bytes);

/// The last `count` bytes of an ordinary file of any size, or all of a shorter one; nothing when there is no such file.
/// Refuses what `Read` refuses, but for the size.
std::optional<std::string> ReadEnd(const std::filesystem::path& path, size_t count);

/// Bytes, of an ordinary file (a link is followed); nothing when there is no such file, and what is none throws.
std::optional<size_t> SizeOf(const std::filesystem::path& path);

/// Makes the file and its folder if need be. Only an ordinary file is added to: a folder, a pipe or a device throws.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Returns whether there was such a file.
bool Delete(const std::filesystem::path& path);

/// Deletes the files directly inside a folder, if it exists. Sub-folders stay.
void DeleteAllIn(const std::filesystem::path& folder);

/// Deletes the temporary files that `Write` leaves in `folder` when its process is killed: those whose process is no
/// longer running, or is this one. Call it before this process writes there. Returns how many; failures are skipped.
int DeleteAbandonedWrites(const std::filesystem::path& folder);

}  // namespace Platform::Files
