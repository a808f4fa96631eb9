// The call check of the tool menu: every program that the listed programs
// call, shown in the report window.
#include "app/listbox.h"
#include "app/mainform.h"
#include "calls/callcheck.h"
#include "calls/callsettings.h"
#include "copy/callsform.h"
#include "core/profile.h"
#include "platform/settingsfile.h"

#include <QApplication>

namespace {

// The wait cursor while every program of the list is read.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

calls::CallCheck CheckListedCalls(const std::vector<std::string>& lines) {
    const Profile profile =
        Profile::Parse(platform::CurrentSettingsFile().read().value_or(std::string()));
    const WaitCursor waiting;
    return calls::CheckCalls(lines, calls::ReadScanRules(profile));
}

} // namespace

void TForm1::Call_checkClick() {
    TCallsForm report(CheckListedCalls(ListBox1->lines()), this);
    report.exec();
}
