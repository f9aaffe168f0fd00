// SPDX-License-Identifier: GPL-3.0-or-later
// Giving back the pages of mapped font files: which mappings qualify, that their contents read the
// same afterwards, and that a mapping holding pages of the process's own is never touched.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/FontPages.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace landlord {
namespace {

TEST(FontPages, FontFilesAreKnownByTheirSuffix) {
  const std::pair<const char*, bool> cases[] = {
      {"/usr/share/fonts/truetype/arphic/uming.ttc", true},
      {"/usr/share/fonts/DejaVuSans.ttf", true},
      {"/home/a/.fonts/Serif.OTF", true},
      {"/fonts/cjk.otc", true},
      {".ttf", false},
      {"/usr/share/fonts/a.ttf (deleted)", false},
      {"/usr/share/fonts/a.ttf.bak", false},
      {"/usr/share/fonts/misc/6x13.pcf.gz", false},
      {"/usr/lib/libfreetype.so.6", false},
      {"", false},
  };
  for (const auto& [path, font] : cases)
    EXPECT_EQ(IsFontFile(path), font) << path;
}

#ifdef __linux__

constexpr std::size_t kPages = 16;

// A file of kPages pages, each filled with its own number, mapped privately.
class MappedFile {
 public:
  MappedFile(const QString& path, int protection) : Size(kPages * PageSize) {
    std::vector<char> content(Size);
    for (std::size_t i = 0; i < Size; ++i)
      content[i] = static_cast<char>(i / PageSize + 1);
    std::ofstream(path.toStdString(), std::ios::binary).write(content.data(), static_cast<long>(Size));
    const int file = open(path.toLocal8Bit().constData(), O_RDONLY);
    Data = static_cast<char*>(mmap(nullptr, Size, protection, MAP_PRIVATE, file, 0));
    close(file);
  }
  ~MappedFile() { munmap(Data, Size); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  int Touch() const {
    int sum = 0;
    for (std::size_t i = 0; i < Size; i += PageSize)
      sum += static_cast<volatile char*>(Data)[i];
    return sum;
  }
  char At(std::size_t page) const { return Data[page * PageSize]; }

  // The mapping's resident size in kB, as the kernel counts it.
  long ResidentKb() const {
    std::ifstream smaps("/proc/self/smaps");
    bool mine = false;
    for (std::string line; std::getline(smaps, line);) {
      if (line.find('-') < line.find(' ') && line.find(':') > line.find(' '))
        mine = std::stoull(line.substr(0, line.find('-')), nullptr, 16) ==
               reinterpret_cast<std::uintptr_t>(Data);
      else if (mine && line.rfind("Rss:", 0) == 0)
        return std::stol(line.substr(4));
    }
    return -1;
  }

  const std::size_t PageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::size_t Size;
  char* Data = nullptr;
};

struct MappingCase {
  const char* Name;
  int Protection;
  bool WrittenThenLocked;  // a page copied on write, then the mapping made read-only
  bool Released;
};

TEST(FontPages, OnlyReadOnlyFontMappingsGiveBackTheirPagesAndReadTheSameAfterwards) {
  const MappingCase cases[] = {
      {"face.ttf", PROT_READ, false, true},
      {"collection.TTC", PROT_READ, false, true},
      {"notes.txt", PROT_READ, false, false},
      {"writable.ttf", PROT_READ | PROT_WRITE, false, false},
      {"patched.otf", PROT_READ | PROT_WRITE, true, false},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const MappingCase& c : cases) {
    MappedFile file(dir.filePath(c.Name), c.Protection);
    ASSERT_NE(file.Data, MAP_FAILED) << c.Name;
    if (c.WrittenThenLocked) {
      file.Data[0] = 'X';
      mprotect(file.Data, file.Size, PROT_READ);
    }
    file.Touch();
    const long before = file.ResidentKb();
    ASSERT_GT(before, 0) << c.Name;
    ReleaseFontPages();
    EXPECT_EQ(file.ResidentKb() == 0, c.Released) << c.Name << ": " << before << " kB before";
    EXPECT_EQ(file.At(0), c.WrittenThenLocked ? 'X' : 1) << c.Name;
    for (std::size_t page = 1; page < kPages; ++page)
      ASSERT_EQ(file.At(page), static_cast<char>(page + 1)) << c.Name << " page " << page;
  }
}

TEST(FontPages, TheReleasedSizeCountsTheFontMappings) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::size_t others = ReleaseFontPages();  // the fonts this process has drawn with, if any
  MappedFile file(dir.filePath("face.ttf"), PROT_READ);
  file.Touch();
  EXPECT_EQ(ReleaseFontPages(), others + file.Size);
}

#endif

}  // namespace
}  // namespace landlord
