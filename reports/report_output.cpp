#include "reports/report_output.h"

namespace pantrykeep::reports {

ReportOutput::ReportOutput(ReportContext& context) : context_(context) {}
ReportOutput::~ReportOutput() = default;
void ReportOutput::printerReadyPrompt() {}
void ReportOutput::text(std::string_view /*bytes*/) {}
void ReportOutput::endLine() {}
void ReportOutput::lineFeed() {}
void ReportOutput::formFeed() {}
bool ReportOutput::takeCancelRequest() { return false; }
void ReportOutput::send(std::string_view /*bytes*/) {}
bool ReportOutput::toScreen() const { return false; }
void showStatus(console::Console& /*console*/, std::string_view /*text*/) {}
char chooseOutput(console::Console& /*console*/) { return 'P'; }
void screenPause(console::Console& /*console*/, int /*column*/) {}

}  // namespace pantrykeep::reports
