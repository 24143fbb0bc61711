/*
 * Names three board phases with fixed values 0 to 2.
 */
#pragma once

namespace LinkSystem {

enum class BoardState { UserCtrl = 0, CheckResult = 1, Complete = 2 };

}  // namespace LinkSystem
