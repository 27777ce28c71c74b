#pragma once
// What Stilecraft's other screens have of the job screen PDSELECT, which
// lives for the whole run: its job list, its job name, its folder lists
// and its focus. PDSELECT implements it.

#include <QString>
#include <QStringList>

#include "platform/Form.h"

namespace trevano {

class JobScreen : public Form {
    Q_OBJECT
public:
    using Form::Form;

    // The entries of TOPROCESS, in order; an entry appended to it.
    virtual QStringList jobEntries() const = 0;
    virtual void addToJob(const QString& path) = 0;
    // The text of NEWJOBNAME.
    virtual QString jobName() const = 0;
    // File1 and Dir1 read their folder again.
    virtual void refreshFolderLists() = 0;
    // The window comes forward with the focus on TOPROCESS, or on NEWJOBNAME.
    virtual void focusJobList() = 0;
    virtual void focusJobName() = 0;
};

}  // namespace trevano
