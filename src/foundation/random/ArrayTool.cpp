/*
 * Keeps the logging calls of the ArrayTool templates in one source file, so the header does not
 * need CoreLog.
 */
#include "foundation/random/ArrayTool.h"

#include "foundation/log/CoreLog.h"

namespace NxaUtils {

void ArrayTool::LogRotateError() { CoreLog::Error("Invalid input; degrees must be a multiple of 90"); }

void ArrayTool::LogRaggedError() { CoreLog::Error("Rotate2D needs inner arrays of equal length; input kept"); }

void ArrayTool::WriteLog(const std::string& text) { CoreLog::Info(text); }

}  // namespace NxaUtils
