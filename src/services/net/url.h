#pragma once
/// Building web addresses from values that come from outside.

#include <string>
#include <string_view>

namespace nubo::WexNetWork {

/// `value` fit for a query: letters, digits and "-._~" stay, every other byte becomes "%XX", so that no
/// value can end its parameter or start another.
std::string PercentEncode(std::string_view value);

}  // namespace nubo::WexNetWork
