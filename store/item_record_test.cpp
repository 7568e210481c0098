#include "store/item_record.h"

#include <gtest/gtest.h>
