#include "screens/item_maintenance.h"

#include <gtest/gtest.h>
