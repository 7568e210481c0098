#include "store/rebuild_master.h"

#include <gtest/gtest.h>
