#include "console/keyboard_entry.h"

#include <gtest/gtest.h>
