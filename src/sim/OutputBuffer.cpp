// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace landlord::sim {

OutputBuffer::OutputBuffer(int descriptor) : Descriptor(descriptor) {
  setp(Buffer.data(), Buffer.data() + Buffer.size());
}

OutputBuffer::~OutputBuffer() {
  Drain();
}

std::string OutputBuffer::Reason() const {
  return Failed() ? std::strerror(Error) : "";
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// Text longer than the buffer's room goes out directly, after what is buffered.
std::streamsize OutputBuffer::xsputn(const char* text, std::streamsize count) {
  if (Failed()) return 0;
  const auto room = static_cast<std::streamsize>(epptr() - pptr());
  if (count <= room) {
    std::memcpy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  if (!Drain() || !WriteAll(text, static_cast<std::size_t>(count))) return 0;
  return count;
}

int OutputBuffer::sync() {
  return Drain() ? 0 : -1;
}

// After a failure the buffer takes no more bytes, so that every later write reaches overflow and fails.
bool OutputBuffer::Drain() {
  const auto count = static_cast<std::size_t>(pptr() - pbase());
  if (WriteAll(Buffer.data(), count)) {
    setp(Buffer.data(), Buffer.data() + Buffer.size());
    return true;
  }
  setp(nullptr, nullptr);
  return false;
}

bool OutputBuffer::WriteAll(const char* bytes, std::size_t count) {
  while (count > 0 && !Failed()) {
    const ssize_t written = ::write(Descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of nothing would repeat for ever; no device we write to does that unless it is broken.
      Error = written < 0 ? errno : EIO;
      break;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return !Failed();
}

}  // namespace landlord::sim
