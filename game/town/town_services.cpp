/*
 * Holds one process-wide copy of the services, which setTownServices replaces whole.
 */
#include "town_services.h"

namespace {
TownServices services;
}

void setTownServices(const TownServices& given) { services = given; }
const TownServices& townServices() { return services; }
