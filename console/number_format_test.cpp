#include "console/number_format.h"

#include <gtest/gtest.h>
