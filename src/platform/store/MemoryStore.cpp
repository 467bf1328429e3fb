/*
 * Save copies every value to saved_ and counts the call.
 */
#include "platform/store/MemoryStore.hpp"

namespace zorbel {

bool MemoryStore::Flush() {
    ++saveCount_;
    saved_ = values();
    return true;
}

}  // namespace zorbel
