#include "platform/valor.h"
#include <gtest/gtest.h>
TEST(Valor, EmptyYNullSonDistintos) { EXPECT_TRUE(Valor().esEmpty()); EXPECT_TRUE(Valor::Null().esNull()); }
