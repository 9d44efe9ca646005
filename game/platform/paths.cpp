/*
 * Joins folder and file below the data root with single slashes.
 */
#include "paths.h"

std::string dataPath(const std::string& folder, const std::string& file)
{
    return "./Game Data/" + folder + "/" + file;
}
