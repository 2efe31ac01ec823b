// The processor variants of the loops over packs. Every variant does the same operations
// in the same order and the build contracts no multiply-adds, so all give the same bits;
// the golden test runs each variant this processor can run to check that promise.
#pragma once

#include <span>
#include <string_view>

namespace tvx {

enum class PackVariant {
    automatic,  // the widest variant this processor runs
    plain,      // the baseline x86-64 (SSE2), or the target's own
    avx2,
    x86_64_v4,  // AVX-512 (GCC builds only: see below)
};

// The variants this build holds, the baseline first.
std::span<const PackVariant> compiledPackVariants();

// Whether this build holds the variant and this processor can run it.
bool packVariantRuns(PackVariant variant);

// The variant a request runs as: `automatic`, or one that cannot run here, becomes the
// widest variant that can.
PackVariant chosenPackVariant(PackVariant requested);

std::string_view packVariantName(PackVariant variant);

// Defines name##Plain, name##Avx2 and name##V4, each the always-inline `body` compiled
// for its processor, and `name(variant)`, which returns the one for a variant that
// chosenPackVariant gave (or for `automatic`).
// Clang checks the calling convention of a pack before it inlines, and refuses a pack
// passed from an AVX-512 function to the plain inline helpers, so its builds hold the
// AVX2 variant and the plain one (name##V4 is then never chosen).
#if defined(__x86_64__)
#define TVX_TARGET_AVX2 __attribute__((target("avx2")))
#if defined(__clang__)
#define TVX_TARGET_V4 TVX_TARGET_AVX2
#else
#define TVX_TARGET_V4 __attribute__((target("arch=x86-64-v4")))
#endif
#else
#define TVX_TARGET_AVX2
#define TVX_TARGET_V4
#endif

#define TVX_PACK_VARIANTS_OF(name, body, parameters, arguments)                      \
    void name##Plain parameters {                                                    \
        body arguments;                                                              \
    }                                                                                \
    TVX_TARGET_AVX2 void name##Avx2 parameters {                                     \
        body arguments;                                                              \
    }                                                                                \
    TVX_TARGET_V4 void name##V4 parameters {                                         \
        body arguments;                                                              \
    }                                                                                \
    auto* name(PackVariant variant) {                                                \
        if (variant == PackVariant::automatic) variant = chosenPackVariant(variant); \
        switch (variant) {                                                           \
            case PackVariant::x86_64_v4:                                             \
                return &name##V4;                                                    \
            case PackVariant::avx2:                                                  \
                return &name##Avx2;                                                  \
            default:                                                                 \
                return &name##Plain;                                                 \
        }                                                                            \
    }

}  // namespace tvx
