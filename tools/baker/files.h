#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

std::string ReadWholeFile(const std::filesystem::path& file);

// Replaces the file in one step and makes its folder. A file that already holds these bytes is left untouched.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

// The files at any depth under a folder, sorted. An empty extension takes them all; a missing folder has none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension = {});

// Deletes every file under the folder that is not wanted.
void RemoveStaleFiles(const std::filesystem::path& folder, const std::set<std::filesystem::path>& wanted);

// Makes one folder hold the same files as another, touching only those that differ.
void MirrorFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace nocturo
