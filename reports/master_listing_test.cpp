#include "reports/master_listing.h"

#include <gtest/gtest.h>
