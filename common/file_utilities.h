// Opening files and checking allocations, each with its fixed message.
#pragma once

#include <cstdio>
#include <string>

// fopen with the standard modes; on failure prints
// "ERROR:  Failure in accessing file.\n" and yields nullptr.
FILE* openFile(const std::string& path, const char* mode);

// 1 when the pointer is set; otherwise prints
// "ERROR:  Failure in memory access.\n" and yields 0.
int checkAllocation(const void* pointer);
