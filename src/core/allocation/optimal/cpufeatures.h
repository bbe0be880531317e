// What the processor running the optimiser can do, asked once: the dynamic programmes take their
// vector passes only where the instructions exist.
#pragma once

namespace varnholt::optimal {

#if defined(__GNUC__) && defined(__x86_64__)
inline bool hasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

} // namespace varnholt::optimal
