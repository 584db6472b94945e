#pragma once
#include "pch_ui.h"
#include <QtTest/QSignalSpy>
#include <QtTest/QAbstractItemModelTester>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
