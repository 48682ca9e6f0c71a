#include "IsolatedNetwork.h"

namespace {

// Once per binary, before any case: every case of the binary runs in the namespace.
const auto* const kIsolatedNetwork = ::testing::AddGlobalTestEnvironment(new IsolatedNetwork);

} // namespace
