// One libFuzzer target: DUSTRUN_FUZZ_TARGET names its entry in the loader table.
#include "fuzz/fuzz_loaders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Loader* const loader = fuzz::FindLoader(DUSTRUN_FUZZ_TARGET);
    // A null loader would be called below, so a wrong target name stops the run at its first
    // input.
    if (!loader) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", DUSTRUN_FUZZ_TARGET);
        std::abort();
    }
    const std::string fault = loader->run({reinterpret_cast<const char*>(data), size});
    // The abort turns a wrong result into a crash, which makes libFuzzer keep the input.
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
