// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Task.h"

#include <array>
#include <new>
#include <utility>

namespace landlord::detail {
namespace {

// Frames are kept in sizes of whole grains; a larger frame comes from the heap and goes back to it.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestKept = 2048;
constexpr std::size_t kSizeCount = kLargestKept / kGrain + 1;

struct FreeFrame {
  FreeFrame* Next;
};

// Trivially destructible, so that a task destroyed while the thread ends (after the frames were
// released) still finds Closed set.
struct FreeFrames {
  std::array<FreeFrame*, kSizeCount> First{};
  bool Releasing = false;  // the thread releases its frames when it ends
  bool Closed = false;     // released: frames go straight back to the heap
};
thread_local FreeFrames Frames;

std::size_t SizeIndex(std::size_t size) {
  return (size + kGrain - 1) / kGrain;
}

struct FrameRelease {
  ~FrameRelease() {
    for (FreeFrame*& first : Frames.First) {
      while (first != nullptr) ::operator delete(std::exchange(first, first->Next));
    }
    Frames.Closed = true;
  }
};

// A build that checks memory accesses wants every frame from the heap, so that a frame used after
// its task was destroyed is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

}  // namespace

void* TakeFrame(std::size_t size) {
  if (!kKeepFrames || size > kLargestKept || Frames.Closed) return ::operator new(size);
  const std::size_t index = SizeIndex(size);
  if (FreeFrame* frame = Frames.First[index]) {
    Frames.First[index] = frame->Next;
    return frame;
  }
  return ::operator new(index * kGrain);
}

void GiveBackFrame(void* frame, std::size_t size) noexcept {
  if (!kKeepFrames || size > kLargestKept || Frames.Closed) {
    ::operator delete(frame);
    return;
  }
  if (!Frames.Releasing) {
    thread_local FrameRelease release;
    Frames.Releasing = true;
  }
  FreeFrame*& first = Frames.First[SizeIndex(size)];
  first = ::new (frame) FreeFrame{first};
}

}  // namespace landlord::detail
