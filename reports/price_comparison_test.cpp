#include "reports/price_comparison.h"

#include <gtest/gtest.h>
