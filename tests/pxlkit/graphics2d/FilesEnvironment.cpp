#include <gtest/gtest.h>

#include "pxlkit/core/PxlFile.h"

namespace {

// Pictures and palettes are read through the thread's file manager.
class FilesEnvironment : public testing::Environment {
public:
    void SetUp() override { CPxlFile::InitFiles(); }
    void TearDown() override { CPxlFile::EndFiles(); }
};

const auto* const kFiles = testing::AddGlobalTestEnvironment(new FilesEnvironment);

} // namespace
