#include "console/key_input.h"

#include <gtest/gtest.h>
