#include "reports/report_output.h"

#include <gtest/gtest.h>
