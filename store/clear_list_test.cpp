#include "store/clear_list.h"

#include <gtest/gtest.h>
