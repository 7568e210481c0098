#include "store/new_store.h"

#include <gtest/gtest.h>
