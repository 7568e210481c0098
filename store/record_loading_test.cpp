#include "store/record_loading.h"

#include <gtest/gtest.h>
