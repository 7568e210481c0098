#include "screens/select_items.h"

#include <gtest/gtest.h>
