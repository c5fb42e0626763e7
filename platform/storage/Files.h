#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, as strings of bytes. Every failure is a std::system_error that names the file.
///
///     Files::Write(Paths::current().persistentData + "/notes.txt", "hello");
namespace Platform::Files {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Makes the folder if need be. The bytes go to a temporary file that takes the old one's place only once it is safely
/// on the disk, so a failure or a power cut at any moment leaves the old content or the new, never a mixture.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Makes the file and its folder if need be.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Returns whether there was such a file.
bool Delete(const std::filesystem::path& path);

/// Deletes the files directly inside a folder, if it exists. Sub-folders stay.
void DeleteAllIn(const std::filesystem::path& folder);

}  // namespace Platform::Files
