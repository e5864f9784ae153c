/* Counts the heap allocations of the program it is preloaded into, and at its exit writes the
 * count to the file named by MALLOC_COUNT_FILE (bench/frame_allocations reads it). */
#define _GNU_SOURCE
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

/* glibc's allocators under their internal names. The functions below replace the public ones, so
   calling malloc from them would recurse without end. */
extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* p, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

/* Threads may allocate at the same time, hence the atomic. Relaxed order is enough, because just
   the total matters. */
static atomic_long allocations;

void* malloc(size_t size) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    /* Counts one per call, also when the block grows in place or is freed by a size of 0. */
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_realloc(p, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    void* p = __libc_memalign(alignment, size);
    /* posix_memalign returns its error code, and *out is left untouched on failure. */
    if (!p) return 12; /* ENOMEM */
    *out = p;
    return 0;
}

/* Runs on a normal exit, but not after _exit or a killing signal. Without the variable nothing is
   written. */
__attribute__((destructor)) static void WriteCount(void) {
    const char* path = getenv("MALLOC_COUNT_FILE");
    if (!path) return;
    FILE* f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%ld\n", atomic_load(&allocations));
    fclose(f);
}
