#include "app/configuration.h"

#include <gtest/gtest.h>
