// The C library's allocation functions, wrapped: while a HeapPeak is counting, each block adds its usable
// size and each one freed takes its size away, so blocks made before the count and freed during it lower it.
#include "bench/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ROVIDO_HEAP_COUNTED 0
#else
#define ROVIDO_HEAP_COUNTED 1
#endif

namespace rovido::bench {
namespace {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};

[[maybe_unused]] void added(void* block) {
  if (!block || !counting.load(std::memory_order_relaxed)) return;
  const auto now = held.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block))) +
                   static_cast<std::int64_t>(malloc_usable_size(block));
  for (auto most = peak.load(); now > most && !peak.compare_exchange_weak(most, now);) {
  }
}

[[maybe_unused]] void removed(void* block) {
  if (block && counting.load(std::memory_order_relaxed)) {
    held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)));
  }
}

}  // namespace

HeapPeak::HeapPeak() {
  held = 0;
  peak = 0;
  counting = true;
}

HeapPeak::~HeapPeak() { counting = false; }

size_t HeapPeak::bytes() const { return ROVIDO_HEAP_COUNTED ? static_cast<size_t>(peak.load()) : 0; }

}  // namespace rovido::bench

#if ROVIDO_HEAP_COUNTED

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  rovido::bench::added(block);
  return block;
}

void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  rovido::bench::added(block);
  return block;
}

void* realloc(void* block, size_t size) {
  rovido::bench::removed(block);
  void* moved = __libc_realloc(block, size);
  // A failed move leaves the block where it was.
  rovido::bench::added(moved ? moved : (size == 0 ? nullptr : block));
  return moved;
}

void free(void* block) {
  rovido::bench::removed(block);
  __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  rovido::bench::added(block);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** result, size_t alignment, size_t size) {
  void* block = memalign(alignment, size);
  if (!block && size != 0) return ENOMEM;
  *result = block;
  return 0;
}
}

#endif
