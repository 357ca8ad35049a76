// libFuzzer's entry point, built by scripts/fuzz with YOLN_FUZZ_TARGET naming one of the targets.
#include <cstdint>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Yoln::Fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Yoln::Fuzz::YOLN_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
