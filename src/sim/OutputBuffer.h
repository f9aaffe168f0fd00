// SPDX-License-Identifier: GPL-3.0-or-later
// OutputBuffer: the tool's standard output, a stream buffer over a file descriptor that keeps the
// reason of the first failed write.
//
// The standard streams say only that a write failed, and by the time a caller asks, errno may have
// moved on. This buffer writes with write(2) itself, so it knows why: a full disk, a closed
// descriptor, a reader that went away (with SIGPIPE ignored the write fails with EPIPE; otherwise
// the signal ends the process at once). After the first failure every write and flush fails, so the
// stream's badbit stays set and the caller stops at its next check.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace landlord::sim {

class OutputBuffer final : public std::streambuf {
 public:
  explicit OutputBuffer(int descriptor);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  // Buffered output is written, and failures ignored: whoever cares has flushed before.
  ~OutputBuffer() override;

  bool Failed() const { return Error != 0; }
  // The first failed write's reason, as strerror words it; empty while nothing failed.
  std::string Reason() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  // Writes the buffered bytes; false (and Error set) when they could not all be written.
  bool Drain();
  bool WriteAll(const char* bytes, std::size_t count);

  int Descriptor;
  int Error = 0;
  std::array<char, kBufferSize> Buffer;
};

}  // namespace landlord::sim
