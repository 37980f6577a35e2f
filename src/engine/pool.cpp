#include "engine/pool.h"

namespace bm {

std::pmr::memory_resource& Pool() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer sees a use after free only in memory that has really been freed.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed, since a static may hand memory back at any point of the exit.
    static auto& pool = *new std::pmr::unsynchronized_pool_resource;
    return pool;
#endif
}

}  // namespace bm
