/*
 * Reports a failed file open or a null allocation on stdout with a fixed message, and leaves
 * recovery to the caller.
 */
#include "file_utilities.h"

FILE* openFile(const std::string& path, const char* mode)
{
    FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) std::fputs("ERROR:  Failure in accessing file.\n", stdout);
    return file;
}

int checkAllocation(const void* pointer)
{
    if (pointer != nullptr) return 1;
    std::fputs("ERROR:  Failure in memory access.\n", stdout);
    return 0;
}
