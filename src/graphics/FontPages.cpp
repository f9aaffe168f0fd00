// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FontPages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace landlord {
namespace {

constexpr std::array<std::string_view, 4> kFontSuffixes = {".ttf", ".ttc", ".otf", ".otc"};

#ifdef __linux__

constexpr int kHex = 16;
constexpr int kDecimal = 10;

// One mapping of /proc/self/smaps: its header line, then the fields counted for it.
struct Mapping {
  std::uintptr_t Start = 0;
  std::uintptr_t End = 0;
  bool Writable = false;
  bool Anonymous = false;  // holds pages of its own (copied on write), which dropping would lose
  std::string Path;
};

// The whole of line[From, To) as a number in Base; no exceptions, the text comes from the kernel.
bool Number(const std::string& line, std::size_t from, std::size_t to, int base, std::uintptr_t& value) {
  const char* first = line.data() + from;
  const char* last = line.data() + to;
  const auto [end, error] = std::from_chars(first, last, value, base);
  return first != last && error == std::errc() && end == last;
}

// A header reads "start-end perms offset device inode path"; the field lines start with a name and
// a colon, which a header's address range never holds.
bool ParseHeader(const std::string& line, Mapping& mapping) {
  const std::size_t dash = line.find('-');
  const std::size_t space = line.find(' ');
  if (dash == std::string::npos || space == std::string::npos || dash > space) return false;
  mapping = Mapping{};
  if (!Number(line, 0, dash, kHex, mapping.Start) || !Number(line, dash + 1, space, kHex, mapping.End))
    return false;
  mapping.Writable = line.size() > space + 2 && line[space + 2] == 'w';
  const std::size_t path = line.find('/', space);
  if (path != std::string::npos) mapping.Path = line.substr(path);
  return true;
}

bool Releasable(const Mapping& mapping) {
  return !mapping.Writable && !mapping.Anonymous && mapping.End > mapping.Start && IsFontFile(mapping.Path);
}

// Any resident anonymous page marks the mapping; the field reads "Anonymous:   N kB".
void CountField(const std::string& line, Mapping& mapping) {
  constexpr std::string_view kAnonymous = "Anonymous:";
  if (line.compare(0, kAnonymous.size(), kAnonymous) != 0) return;
  const std::size_t from = line.find_first_not_of(' ', kAnonymous.size());
  const std::size_t to = line.find(' ', from);
  std::uintptr_t kb = 0;
  // A field that does not read as a number counts as pages held: the mapping is left alone.
  if (!Number(line, from, to == std::string::npos ? line.size() : to, kDecimal, kb) || kb > 0)
    mapping.Anonymous = true;
}

// Read with stdio: the iostreams would bring in pages of the C++ library that nothing else uses.
std::vector<Mapping> ReleasableMappings() {
  std::vector<Mapping> found;
  std::unique_ptr<FILE, int (*)(FILE*)> smaps(std::fopen("/proc/self/smaps", "re"), &std::fclose);
  if (!smaps) return found;
  Mapping current;
  bool open = false;
  char* buffer = nullptr;
  std::size_t capacity = 0;
  for (ssize_t length; (length = getline(&buffer, &capacity, smaps.get())) > 0;) {
    const std::string line(buffer, buffer[length - 1] == '\n' ? length - 1 : length);
    Mapping next;
    if (ParseHeader(line, next)) {
      if (open && Releasable(current)) found.push_back(current);
      current = next;
      open = true;
    } else if (open) {
      CountField(line, current);
    }
  }
  std::free(buffer);
  if (open && Releasable(current)) found.push_back(current);
  return found;
}

#endif

}  // namespace

bool IsFontFile(std::string_view path) {
  return std::any_of(kFontSuffixes.begin(), kFontSuffixes.end(), [path](std::string_view suffix) {
    return path.size() > suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  });
}

std::size_t ReleaseFontPages() {
  std::size_t released = 0;
#ifdef __linux__
  for (const Mapping& mapping : ReleasableMappings()) {
    const std::size_t length = mapping.End - mapping.Start;
    if (madvise(reinterpret_cast<void*>(mapping.Start), length, MADV_DONTNEED) == 0) released += length;
  }
#endif
  return released;
}

}  // namespace landlord
