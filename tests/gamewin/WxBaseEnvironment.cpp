// The headless tests use wx's base library (wxFileConfig) without a display.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <memory>

#include "tests/gamewin/FailOnWxAssert.h"

namespace {

class WxBaseEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    initializer_ = std::make_unique<wxInitializer>();
    FailTestsOnWxAssert();
  }
  void TearDown() override { initializer_.reset(); }

 private:
  std::unique_ptr<wxInitializer> initializer_;
};

[[maybe_unused]] const auto* const kWxBase =
    ::testing::AddGlobalTestEnvironment(new WxBaseEnvironment);

}  // namespace
