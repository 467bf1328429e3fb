/*
 * Keeps the one shared pointer that decides which metrics texts use.
 */
#include "platform/text/FontMetrics.hpp"

#include "platform/text/FixedFontMetrics.hpp"

namespace zorbel {
namespace {

const FontMetrics* installed = nullptr;

}  // namespace

const FontMetrics& FontMetrics::Active() {
    // Built on first use, so it is ready even during static initialisation.
    static const FixedFontMetrics fixed;
    return installed ? *installed : fixed;
}

const FontMetrics* FontMetrics::Install(const FontMetrics* metrics) {
    const FontMetrics* previous = installed;
    installed = metrics;
    return previous;
}

}  // namespace zorbel
