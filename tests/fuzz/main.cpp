// libFuzzer's entry point, built by scripts/fuzz with YOLN_FUZZ_TARGET naming one of the targets.
#include <cstdint>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Yoln::Fuzz::Prepare();
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Now and then an extreme number, else libFuzzer's own changes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned kOneIn = 4;
    if (seed % kOneIn == 0) {
        if (const std::size_t changed = Yoln::Fuzz::MakeANumberExtreme(data, size, maxSize, seed / kOneIn))
            return changed;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Yoln::Fuzz::YOLN_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
