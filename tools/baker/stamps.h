#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace nocturo {

// Remembers a hash of what each output was made from. File times play no part, so a copied output folder stays valid.
class Stamps {
 public:
  // Each kind of content ("pictures", "font") keeps its own record, in a hidden file of the output folder.
  Stamps(std::filesystem::path out, std::string_view kind);

  // Calls `bake` unless `output` exists and was made from this very recipe, and says whether it did. Thread-safe.
  bool BakeIfStale(const std::filesystem::path& output, std::string_view recipe, const std::function<void()>& bake);

  // Records the outputs that this run found or made fresh, and forgets all others.
  void Save() const;

 private:
  // Notes progress at once, so that an interrupted run loses no finished work and trusts no unfinished work.
  void Append(const std::string& name, std::size_t hash);

  std::filesystem::path out;
  std::filesystem::path file;
  std::map<std::string, std::size_t> previous;
  std::map<std::string, std::size_t> current;
  std::mutex mutex;
};

}  // namespace nocturo
