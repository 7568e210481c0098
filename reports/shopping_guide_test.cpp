#include "reports/shopping_guide.h"

#include <gtest/gtest.h>
