#include "store/item_file.h"

#include <gtest/gtest.h>
