#include "reports/shopping_list.h"

#include <gtest/gtest.h>
