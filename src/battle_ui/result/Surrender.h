#pragma once

namespace Yoln {

/// What a quit button does during a match. A player who is out sees the ranking; any other is asked whether to
/// surrender, which a match allows only after its first three minutes.
void QuitOrSurrender();

}  // namespace Yoln
