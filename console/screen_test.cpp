#include "console/screen.h"

#include <gtest/gtest.h>
