#pragma once
/// A test fixture that plays the real game through the in-process driver: no window, a fresh save,
/// and scripts of driver commands.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"

namespace testing_support {

class DrivenGame : public ::testing::Test {
 protected:
  DrivenGame() {
    nubo::DriverOptions options;
    options.graphics = false;
    driver_ = std::make_unique<nubo::Driver>(options);
  }
  /// Runs script lines; true when every one succeeded. The failures are kept in `errors_`.
  bool Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = driver_->RunScript(in, out, err) == 0;
    errors_ = err.str();
    return ok;
  }

  std::unique_ptr<nubo::Driver> driver_;
  std::string errors_;
};

}  // namespace testing_support
