#pragma once
// Many files a job lists that cannot be read, and what the job screens'
// message then says of them.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

namespace trevano::testsupport {

// Paths of count cabinet files that do not exist in folder: GONE1.CBE ...
inline QStringList MissingCabinetFiles(const QString& folder, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) paths << QDir(folder).filePath(QStringLiteral("GONE%1.CBE").arg(i));
    return paths;
}

// The message's lines: the heading, the first twenty names, then the count
// of the others.
inline void ExpectTwentyNamedThenCounted(const QString& message, const QStringList& names) {
    QStringList expected{QStringLiteral("THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:")};
    expected += names.mid(0, 20);
    if (names.size() > 20) expected << QStringLiteral("AND %1 MORE.").arg(names.size() - 20);
    EXPECT_EQ(message.split('\n'), expected);
}

}  // namespace trevano::testsupport
