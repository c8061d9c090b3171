#pragma once

namespace korvane {}  // namespace korvane
