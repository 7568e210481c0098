#include "console/prompt_line.h"

#include <gtest/gtest.h>
