#include "app/error_trap.h"

#include <gtest/gtest.h>
