#include "app/start_up.h"

#include <gtest/gtest.h>
